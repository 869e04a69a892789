#pragma once

#include "engine/base/Tracked.h"
#include "engine/container/Container.h"

namespace cellblock
{

class Log;
class Tweener;

/// An object that lives in a game and can reach its collaborators: the base of systems and of components.
class Injectable : public Tracked
{
public:
    explicit Injectable(Container& container) : _container(&container) {}

    Container& GetContainer() const { return *_container; }
    Engine& GetEngine() const { return _container->GetEngine(); }
    Log& GetLog() const;
    Tweener& Tweens() const;

protected:
    /// For components, which learn their container when they join an object.
    Injectable() = default;
    void SetContainer(Container& container) { _container = &container; }

private:
    Container* _container = nullptr;
};

/// A collaborator that is looked up on first use, so that systems can need each other in circles. A header has only
/// to declare its class: `Inject<GameFlags> _flags{this};`.
template <class T>
class Inject
{
public:
    explicit Inject(const Injectable* owner) : _owner(owner) {}

    T* Get() const
    {
        if (!_instance)
            _instance = &_owner->GetContainer().Resolve<T>();
        return _instance;
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    const Injectable* _owner;
    mutable T* _instance = nullptr;
};

} // namespace cellblock
