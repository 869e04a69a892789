#pragma once

#include "engine/base/Math.h"
#include "game/core/BaseView.h"
#include "game/ui_framework/RequireItem.h"

#include <span>
#include <vector>

namespace cellblock
{

class BubbleItem;

/// The bubble over a station that lists the resources it still asks for.
class BubbleView final : public BaseView
{
public:
    void Reinitialize(Vec3 position);
    void Init() override;

    /// Requirements beyond the slots are not shown.
    void SetRequireList(std::span<const RequireItem> list);

    /// Counts one delivered item.
    void RemoveItem(GameParamType type);

    /// Shows one resource, whatever count its slot shows.
    void SetBubbleType(GameParamType type);
    void Clear();
    void RotateToCamera();

private:
    /// Null if every slot is taken.
    BubbleItem* Occupy(GameParamType type);

    std::vector<BubbleItem*> _bubbleItems;
};

} // namespace cellblock
