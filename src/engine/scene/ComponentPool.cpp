/*
 * Lends out objects built from one definition: Take activates a free one, building it first if
 * none is left, and Return deactivates it and puts it back under the group.
 */
#include "engine/scene/ComponentPool.h"

#include "engine/scene/Scene.h"

#include <algorithm>

namespace cellblock
{

ObjectPool::ObjectPool(const ObjectDef* definition, int initialSize, SceneObject* group)
    : _definition(*definition), _group(*group)
{
    for (int i = 0; i < initialSize; ++i)
        Grow();
}

SceneObject& ObjectPool::Take()
{
    if (_free.empty())
        Grow();

    SceneObject& object = *_free.back();
    _free.pop_back();
    object.SetActive(true);
    return object;
}

void ObjectPool::Return(SceneObject& object)
{
    // A second return would otherwise list the object twice and lend it to two takers.
    if (std::ranges::find(_free, &object) != _free.end())
        return;

    object.SetActive(false);
    object.SetParent(_group, false);
    _free.push_back(&object);
}

void ObjectPool::Grow()
{
    SceneObject& object = _group.GetScene().Build(_definition, _group);
    // Comes before Awaken, which thus meets an inactive object.
    object.SetActive(false);
    _group.GetScene().Awaken(object);
    _free.push_back(&object);
    ++_size;
}

} // namespace cellblock
