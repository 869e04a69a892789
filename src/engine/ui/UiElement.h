#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cellblock
{

class RectTransform;
class UiMesh;
class UiSystem;

/// Something on a canvas that is drawn or takes the pointer, within the rectangle of its object.
class UiElement : public Component
{
public:
    RectTransform& UiRect() const { return *_rect; }

    /// Adds its quads, in the object's own space.
    virtual void Draw(UiMesh&) const {}

    virtual bool TakesPointer() const { return false; }

    // What the pointer does once it went down on the element, in screen pixels.
    virtual void OnPress(Vec2) {}
    virtual void OnDrag(Vec2) {}
    virtual void OnRelease(bool /*isStillOver*/) {}

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    UiSystem& Ui() const;

private:
    RectTransform* _rect = nullptr;
};

} // namespace cellblock
