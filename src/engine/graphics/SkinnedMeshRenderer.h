#pragma once

#include "engine/graphics/MeshRenderer.h"

namespace cellblock
{

/// Shows a model whose parts ride on bones, posed by the nearest animator on or above its object. What a figure holds
/// in its hand is a second such renderer, on a child.
class SkinnedMeshRenderer final : public MeshRenderer
{
public:
    const Animator* GetAnimator() const override { return _animator; }

    void OnLoaded() override;

private:
    const Animator* _animator = nullptr;
};

} // namespace cellblock
