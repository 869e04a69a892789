/*
 * Fills a fixed set of child slots with resources and counts their deliveries. Init has to run
 * first, since it collects the slots; a new list or type clears them all and then takes free ones
 * in order.
 */
#include "game/ui_framework/BubbleView.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/ui_framework/BubbleItem.h"

namespace cellblock
{

void BubbleView::Reinitialize(Vec3 position)
{
    Object().SetPosition(position);
    RotateToCamera();
}

void BubbleView::Init()
{
    // Cleared slots are inactive, so they have to be included in the search.
    _bubbleItems = Object().GetComponentsInChildren<BubbleItem>(Search::WithInactive);
}

void BubbleView::SetRequireList(std::span<const RequireItem> list)
{
    Clear();
    for (const RequireItem& requirement : list)
    {
        if (BubbleItem* slot = Occupy(requirement.Type))
            slot->SetCount(requirement.Count);
    }
}

void BubbleView::RemoveItem(GameParamType type)
{
    // If two slots hold the same type, the first is filled up first; once cleared it no longer
    // matches, and the next one counts.
    if (const auto slot = std::ranges::find(_bubbleItems, type, &BubbleItem::Type); slot != _bubbleItems.end())
        (*slot)->DecreaseCount();
}

void BubbleView::SetBubbleType(GameParamType type)
{
    Clear();
    Occupy(type);
}

void BubbleView::Clear()
{
    for (BubbleItem* slot : _bubbleItems)
        slot->Clear();
}

void BubbleView::RotateToCamera()
{
    // Turns along the camera's viewing direction, not towards its position; without a main camera
    // the rotation stays.
    if (const Camera* camera = GetEngine().Graphics().MainCamera())
        Object().SetRotation(LookRotation(camera->Object().Forward()));
}

BubbleItem* BubbleView::Occupy(GameParamType type)
{
    const auto slot = std::ranges::find_if(_bubbleItems, &BubbleItem::IsFree);
    if (slot == _bubbleItems.end())
        return nullptr;

    (*slot)->SetType(type);
    SetActive(*slot, true);
    return *slot;
}

} // namespace cellblock
