#include "game/ui_framework/MaxText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui_framework/IPlayerStatus.h"

namespace cellblock
{

namespace
{

constexpr float HEIGHT = 0.6f;

} // namespace

void MaxText::Construct()
{
    _graphics = Object().GetComponentsInChildren<Graphic>(Search::WithInactive);
    Hide();
}

void MaxText::Hide()
{
    Object().SetActive(false);
}

void MaxText::Tick(float)
{
    Object().SetActive(_player->CriminalIsFull() || _player->ItemIsFull());
    Object().SetPosition(_player->PlayerPosition() + UP * HEIGHT);
    const float alpha = _player->IsInAZone() ? FAINT : 1;
    for (Graphic* graphic : _graphics)
        graphic->SetAlpha(alpha);
}

} // namespace cellblock
