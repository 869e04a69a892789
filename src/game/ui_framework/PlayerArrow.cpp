#include "game/ui_framework/PlayerArrow.h"

#include "engine/scene/References.h"
#include "game/ui_framework/IPlayerStatus.h"

namespace cellblock
{

namespace
{

constexpr float REACH = 1;

} // namespace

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

    // The chevrons reach this far from his feet: nearer, they would lie over what they lead to, which shows the way.
    if (State() == ArrowState::Show)
        _bodyArrow->SetActive(SqrLength(OnFloor(point - _player->PlayerPosition())) > REACH * REACH);
}

} // namespace cellblock
