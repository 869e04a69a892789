#pragma once

#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace cellblock
{

class Content;

/// Owns every object of one game, makes them from templates and destroys them at the end of a frame.
class Scene
{
public:
    Scene(Container& container, Content& content);
    ~Scene();

    SceneObject& Root() const { return *_objects.front(); }
    ComponentTypes& Types() { return _types; }
    Container& GetContainer() const { return _container; }

    SceneObject& CreateObject(std::string name, SceneObject& parent);

    /// Makes the objects of a template and reads their fields, but leaves them dormant. Throws a ContentError if the
    /// template is wrong.
    SceneObject& Build(const ObjectDef& definition, SceneObject& parent);

    /// Brings built objects to life: every component is constructed, and then the active ones are enabled.
    void Awaken(SceneObject& built);

    SceneObject& Instantiate(const ObjectDef& definition, SceneObject& parent);

    /// Builds again what an object was built from, dormant and in the object's local pose. It must refer to nothing
    /// outside itself.
    SceneObject& BuildCopy(const SceneObject& source, SceneObject& parent);

    /// At the end of the step in which `delay` seconds of game time have passed.
    void Destroy(SceneObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);

    void StartComponents();
    void EndStep(float deltaTime);

private:
    friend class Component;

    struct Pending
    {
        Lifetime Alive;
        SceneObject* Object = nullptr;
        Component* Part = nullptr;
        float Delay = 0;
    };

    SceneObject& NewObject();
    void BuildTree(SceneObject& object, const ObjectDef& definition);
    void ReadFields(SceneObject& object);
    void ScheduleStart(Component& component);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void Free(SceneObject& top);

    Container& _container;
    Content& _content;
    ComponentTypes _types;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Pending> _toStart;
    std::vector<Pending> _toDestroy;
};

} // namespace cellblock
