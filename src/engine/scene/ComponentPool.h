#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace cellblock
{

/// What every ComponentPool does, whatever its component.
class ObjectPool
{
public:
    ObjectPool(const ObjectDef* definition, int initialSize, SceneObject* group);

    std::size_t LentCount() const { return _size - _free.size(); }

protected:
    SceneObject& Take();
    void Return(SceneObject& object);

private:
    void Grow();

    const ObjectDef& _definition;
    SceneObject& _group;
    std::vector<SceneObject*> _free;
    std::size_t _size = 0;
};

/// Lends instances of a template whose root has a T. They wait inactive under a group object; the pool makes more
/// when it runs dry.
template <class T>
class ComponentPool final : public ObjectPool
{
public:
    using ObjectPool::ObjectPool;

    /// Activates an instance and passes the arguments to its `Reinitialize`, if it has one.
    template <class... Args>
    T& Spawn(Args&&... args)
    {
        T& item = *Take().template GetComponent<T>();
        if constexpr (sizeof...(Args) > 0 || requires { item.Reinitialize(); })
            item.Reinitialize(std::forward<Args>(args)...);
        return item;
    }

    /// Deactivates an instance and puts it back under the group. Returning one that is already back does nothing.
    void Despawn(T& item) { Return(item.Object()); }
};

} // namespace cellblock
