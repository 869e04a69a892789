#pragma once

#include "engine/base/Math.h"
#include "engine/graphics/Palette.h"
#include "game/core/GameParamType.h"
#include "game/core/UnitSkinType.h"
#include "game/ui_framework/ItemConfig.h"

namespace cellblock
{

class SceneObject;
struct Model;

/// One look of an item or of a unit.
struct VisualConfig
{
    GameParamType ParamType = GameParamType::None;
    UnitSkinType Skin = UnitSkinType::None;
    const Model* Mesh = nullptr;
    SceneObject* ModelObject = nullptr;
    Palette Materials;

    /// The height of an item in a stack.
    float YScale = 0;
    Vec3 Scale{1};

    /// An item in this look moves by this configuration instead of its own.
    bool OverrideItemConfig = false;
    cellblock::ItemConfig ItemConfig;

    void Describe(Fields& fields);
};

} // namespace cellblock
