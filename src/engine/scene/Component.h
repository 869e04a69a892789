#pragma once

#include "engine/container/Injectable.h"

#include <string_view>

namespace cellblock
{

class Collider;
class Fields;
class SceneObject;

/// A piece of behaviour on a scene object. Its hooks run in the order in which they stand here. When a whole game is
/// torn down only destructors run, so a destructor must not reach for other objects.
class Component : public Injectable
{
public:
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _running; }

    /// Lists the authored fields. Every object and component of the template exists by then, but may be unread.
    virtual void Describe(Fields&) {}

    /// The whole template has been read. The content check goes this far and no further, so nothing is injected yet.
    virtual void OnLoaded() {}

    /// The injection method: collaborators can be used from here on. Runs on inactive objects too.
    virtual void Construct() {}

    virtual void OnEnable() {}

    /// Once, before the game's tick of the first frame that finds the component active and enabled.
    virtual void OnStart() {}

    virtual void OnTriggerEnter(Collider&) {}

    /// At every step of the physics while a collider of its object and a trigger touch. A component that does not
    /// override this is not told again; an override does not call it.
    virtual void OnTriggerStay(Collider&) { _hearsTriggerStay = false; }
    bool HearsTriggerStay() const { return _hearsTriggerStay; }

    virtual void OnTriggerExit(Collider&) {}

    /// The pointer went down on a collider of this object.
    virtual void OnPointerDown() {}

    /// A clip that plays on this object passed a named event.
    virtual void OnAnimationEvent(std::string_view) {}

    /// The object got another parent, or another place among its siblings.
    virtual void OnReparented() {}

    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Scene;
    friend class SceneObject;

    /// Runs OnEnable or OnDisable if the component's state has changed.
    void Refresh();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _running = false;
    bool _startScheduled = false;
    bool _hearsTriggerStay = true;
};

} // namespace cellblock
