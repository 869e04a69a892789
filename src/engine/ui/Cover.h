#pragma once

#include "engine/scene/Component.h"

namespace cellblock
{

class RectTransform;

/// Marks an element of the screen under which the world is hidden, so that what a person must see is kept clear of
/// it. While shown it is among `UiSystem::WorldCovers`.
class Cover final : public Component
{
public:
    RectTransform& UiRect() const { return *_rect; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform* _rect = nullptr;
};

} // namespace cellblock
