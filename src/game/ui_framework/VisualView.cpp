/*
 * Swaps the mesh and materials of a model's renderers for those of a configured look. Both Show
 * overloads search the same list, by item type or by skin, and hand the result to Apply. Init
 * should come first, so that there are renderers to change.
 */
#include "game/ui_framework/VisualView.h"

#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/scene/References.h"
#include "game/core/Random.h"

namespace cellblock
{

void VisualView::Init()
{
    if (!_skinnedMesh)
        _skinnedMesh = Object().GetComponent<SkinnedMeshRenderer>();
    if (!_meshRender)
        _meshRender = Object().GetComponent<MeshRenderer>();
}

void VisualView::Show(GameParamType type)
{
    Apply(std::ranges::find(_configs, type, &VisualConfig::ParamType));
}

void VisualView::Show(UnitSkinType skin)
{
    Apply(std::ranges::find(_configs, skin, &VisualConfig::Skin));
}

void VisualView::Hide()
{
    if (_skinnedMesh)
        _skinnedMesh->SetEnabled(false);
}

void VisualView::ActivateView()
{
    if (_skinnedMesh)
        _skinnedMesh->SetEnabled(true);
}

UnitSkinType VisualView::GetVisualSkin()
{
    return _random->RandomValue(_configs).Skin;
}

void VisualView::Describe(Fields& fields)
{
    fields.Optional("_configs", _configs);
    fields.Optional("_skinnedMesh", _skinnedMesh);
    fields.Optional("_meshRender", _meshRender);
}

void VisualView::Apply(std::vector<VisualConfig>::const_iterator config)
{
    if (_configs.empty())
        Object().SetActive(false);

    // The end iterator stands for no match and must not be dereferenced. Otherwise this points
    // into `_configs`, which has to stay unchanged while the pointer is in use.
    _currentConfig = config == _configs.end() ? nullptr : &*config;
    // The cast gives both list entries one type; either may be null.
    for (MeshRenderer* renderer : {_meshRender, static_cast<MeshRenderer*>(_skinnedMesh)})
    {
        if (renderer && _currentConfig)
        {
            renderer->Mesh = _currentConfig->Mesh;
            renderer->Materials = _currentConfig->Materials;
        }
    }
}

} // namespace cellblock
