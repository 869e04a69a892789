#pragma once

#include "engine/base/Math.h"
#include "game/core/BaseView.h"
#include "game/core/ITickableSystem.h"

namespace cellblock
{

enum class ArrowState
{
    None,
    Show,
    Hide,
};

/// An arrow that leads the player to a target. It remembers the last one, so that it can be brought back.
class GuideArrow : public BaseView, public ITickableSystem
{
public:
    ArrowState State() const { return _state; }

    /// Null while it points at nothing.
    const SceneObject* Target() const { return _target; }

    virtual void Show(const SceneObject& target, Vec3 offset = {});
    void ShowLastTarget();
    void Hide(bool nullLastTarget = false);

    /// Forgets both targets, and stays as visible as it is.
    void Clear();

    void Tick(float deltaTime) override;

protected:
    virtual void SetVisible(bool visible) = 0;
    virtual void Follow(Vec3 point) = 0;

private:
    ArrowState _state = ArrowState::None;
    const SceneObject* _target = nullptr;
    const SceneObject* _lastTarget = nullptr;
    Vec3 _offset;
};

} // namespace cellblock
