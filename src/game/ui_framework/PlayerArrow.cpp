#include "game/ui_framework/PlayerArrow.h"

#include "engine/scene/References.h"
#include "game/ui_framework/IPlayerStatus.h"

namespace cellblock
{

void PlayerArrow::LookAt(Vec3 point)
{
    Object().SetRotation(LookRotation(OnFloor(point - Object().Position())));
}

void PlayerArrow::Describe(Fields& fields)
{
    fields.Required("_bodyArrow", _bodyArrow);
}

void PlayerArrow::SetVisible(bool visible)
{
    if (visible)
        Object().SetActive(true);
    _bodyArrow->SetActive(visible);
}

void PlayerArrow::Follow(Vec3 point)
{
    LookAt(point);
    Object().SetPosition(_player->PlayerPosition());
}

} // namespace cellblock
