#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cellblock
{

class RectTransform;

enum class CanvasSpace
{
    /// Covers the screen, over the scene. Its world units are pixels from the lower left corner.
    Screen,

    /// Lies in the scene, and is hidden by what stands in front of it.
    World,

    /// Lies in the scene, and is drawn over all that stands there.
    WorldOnTop,
};

/// The root of a tree of images and texts, which are drawn in the order of the hierarchy.
class Canvas final : public Component
{
public:
    /// A screen canvas is at least this large in its own units, and exactly so in width or in height.
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    CanvasSpace Space() const { return _space; }
    void SetSpace(CanvasSpace space);

    /// Of two canvases in one space, the one with the higher order lies on top. A canvas within another counts from
    /// that one's order and is not clipped with it.
    int Order() const { return _order + (_outer ? _outer->Order() : 0); }

    /// A world canvas that is drawn turned to the camera about its position, however its object is turned.
    bool IsBillboard() const { return _billboard; }

    /// A world canvas that is drawn as if what it lies on were not turned about the vertical, so that what is written
    /// on it reads upright for a camera that never turns.
    bool IsUpright() const { return _upright; }

    /// Makes a screen canvas cover the screen, unless it lies within another or has an authored size.
    void FitScreen();

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnEnable() override;
    void OnReparented() override { Relist(); }
    void OnDisable() override;

private:
    void Relist();

    CanvasSpace _space = CanvasSpace::World;
    int _order = 0;
    bool _billboard = false;
    bool _upright = false;
    bool _coversScreen = false;
    RectTransform* _rect = nullptr;
    const Canvas* _outer = nullptr;
};

} // namespace cellblock
