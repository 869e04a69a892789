#pragma once

#include "engine/scene/Component.h"
#include "game/ui_framework/VisualConfig.h"

#include <span>
#include <vector>

namespace cellblock
{

class MeshRenderer;
class Random;
class SkinnedMeshRenderer;

/// Gives a model one of several looks, chosen by the type of an item or the skin of a unit.
class VisualView final : public Component
{
public:
    /// Takes the renderers of its own object where none is authored.
    void Init();

    /// Without such a look the model keeps the one it has, and the current configuration is null.
    void Show(GameParamType type);
    void Show(UnitSkinType skin);
    const VisualConfig* CurrentConfig() const { return _currentConfig; }
    std::span<const VisualConfig> Configs() const { return _configs; }
    MeshRenderer* MeshRender() const { return _meshRender; }

    /// Switch the skinned renderer; the object stays active.
    void Hide();
    void ActivateView();

    /// The skin of any of its looks.
    UnitSkinType GetVisualSkin();

    void Describe(Fields& fields) override;

private:
    void Apply(std::vector<VisualConfig>::const_iterator config);

    Inject<Random> _random{this};

    std::vector<VisualConfig> _configs;
    SkinnedMeshRenderer* _skinnedMesh = nullptr;
    MeshRenderer* _meshRender = nullptr;

    const VisualConfig* _currentConfig = nullptr;
};

} // namespace cellblock
