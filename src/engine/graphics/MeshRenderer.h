#pragma once

#include "engine/graphics/Palette.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace cellblock
{

class Animator;
struct Model;

/// What a figure's ghost shows through.
enum class SeenThrough
{
    Nothing,

    /// Whatever covers it, but for another figure that shows through.
    Things,

    /// Those figures too: it is the one never to lose.
    Everything,
};

/// Shows a model at its object.
class MeshRenderer : public Component
{
public:
    /// Null shows nothing.
    const Model* Mesh = nullptr;
    Palette Materials;

    /// Multiplies every colour; an alpha below 1 fades the model.
    Color Tint;

    /// A still model casts shadows and is merged with its neighbours. It may yet be switched or moved now and then.
    bool Still = false;

    /// For a figure that must never be lost from sight: where something stands between it and the camera, a ghost of
    /// it shows through.
    SeenThrough ShowsThrough = SeenThrough::Nothing;

    /// Tells renderers apart, and picks an individual's skin and hair. It is new each time the renderer is enabled.
    std::uint32_t Serial() const { return _serial; }

    /// What poses the model's bones, if anything does.
    virtual const Animator* GetAnimator() const { return nullptr; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint32_t _serial = 0;
};

} // namespace cellblock
