/*
 * Makes objects from definitions in two phases and destroys them at the end of a step. Build
 * creates the whole tree, reads its fields and hangs it under its parent while the top is dormant;
 * Awaken then constructs the components and lifts the dormancy. Starts and destructions wait in
 * queues, where each entry carries a lifetime that tells whether its target still exists. Both
 * queues may grow while they are worked through.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/data/Fields.h"
#include "engine/scene/ObjectDef.h"

#include <algorithm>
#include <stdexcept>

namespace cellblock
{

Scene::Scene(Container& container, Content& content) : _container(container), _content(content)
{
    // This first object is the one Root() returns. It has no parent to pass activity down to it,
    // so it is switched on here.
    NewObject().RefreshActive();
}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, SceneObject& parent)
{
    SceneObject& object = NewObject();
    object.Name = std::move(name);
    object.SetParent(parent, false);
    return object;
}

SceneObject& Scene::Build(const ObjectDef& definition, SceneObject& parent)
{
    SceneObject& top = NewObject();
    // Must come before SetParent, which refreshes activity and would otherwise enable components
    // that are not constructed yet.
    top._dormant = true;
    try
    {
        // All objects and components exist before any field is read, so a field may refer to a
        // part of the tree that comes later.
        BuildTree(top, definition);
        ReadFields(top);
        top.SetParent(parent, false);
        for (Component* component : top.GetComponentsInChildren<Component>(Search::WithInactive))
            component->OnLoaded();
    }
    catch (...)
    {
        // The half-built tree already stands in _objects, and perhaps under its parent, so it is
        // taken out of both.
        Free(top);
        throw;
    }
    return top;
}

void Scene::Awaken(SceneObject& built)
{
    for (Component* component : built.GetComponentsInChildren<Component>(Search::WithInactive))
        component->Construct();
    built._dormant = false;
    built.RefreshActive();
}

SceneObject& Scene::Instantiate(const ObjectDef& definition, SceneObject& parent)
{
    SceneObject& object = Build(definition, parent);
    Awaken(object);
    return object;
}

SceneObject& Scene::BuildCopy(const SceneObject& source, SceneObject& parent)
{
    if (!source._definition)
        throw std::logic_error(source.Path() + " was not made from a template");

    // Built from the definition, not from the source: apart from the local pose set below, what
    // has changed on the source since is not carried over.
    SceneObject& copy = Build(*source._definition, parent);
    copy.SetLocalPosition(source.LocalPosition());
    copy.SetLocalRotation(source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    return copy;
}

void Scene::Destroy(SceneObject& object, float delay)
{
    _toDestroy.push_back({object.GetLifetime(), &object, nullptr, delay});
}

void Scene::Destroy(Component& component, float delay)
{
    _toDestroy.push_back({component.GetLifetime(), nullptr, &component, delay});
}

void Scene::StartComponents()
{
    // NOLINTNEXTLINE(modernize-loop-convert): a starting component may make more, which start too.
    for (std::size_t i = 0; i < _toStart.size(); ++i)
    {
        if (_toStart[i].Alive.expired())
            continue;

        // One that was switched off meanwhile is scheduled again when it is next enabled.
        Component& component = *_toStart[i].Part;
        // Refers to the component, not to the queue entry, which may move when OnStart makes the
        // queue grow.
        component._startScheduled = component._running;
        if (component._running)
            component.GetLog().Guard([&component] { component.OnStart(); });
    }
    _toStart.clear();
}

void Scene::EndStep(float deltaTime)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a handler of the destruction may destroy more.
    for (std::size_t i = 0; i < _toDestroy.size(); ++i)
    {
        // A delay of 0.5 with steps of 0.2 leaves 0.3, then 0.1, and the third step destroys. An
        // entry added during this loop also loses the current step.
        _toDestroy[i].Delay -= deltaTime;
        // A copy, because a handler that destroys more may reallocate the queue.
        const Pending doomed = _toDestroy[i];
        if (doomed.Delay <= 0 && !doomed.Alive.expired())
            doomed.Object ? DestroyNow(*doomed.Object) : DestroyNow(*doomed.Part);
    }
    // Goes by lifetime, not delay, so entries whose target went some other way, such as along with
    // its parent, are dropped too.
    std::erase_if(_toDestroy, [](const Pending& doomed) { return doomed.Alive.expired(); });
}

SceneObject& Scene::NewObject()
{
    return *_objects.emplace_back(new SceneObject(*this));
}

void Scene::BuildTree(SceneObject& object, const ObjectDef& definition)
{
    // Only the address is kept, for ReadFields and BuildCopy, so the definition must outlive the
    // object.
    object._definition = &definition;
    object.Name = definition.Name;
    object.Layer = definition.Layer;
    object._activeSelf = definition.Active;
    object._localPosition = definition.Position;
    object._localRotation = definition.Rotation;
    object._localScale = definition.Scale;

    for (const ComponentDef& part : definition.Components)
    {
        std::unique_ptr<Component> component = _types.Create(part.TypeName());
        if (!component)
            part.Layers.front().Fail("unknown component");
        // Attached in the definition's order, one for one, since ReadFields pairs the two lists by
        // index.
        object.Attach(std::move(component));
    }
    for (const ObjectDef& child : definition.Children)
        BuildTree(CreateObject({}, object), child);
}

void Scene::ReadFields(SceneObject& object)
{
    for (std::size_t i = 0; i < object._components.size(); ++i)
    {
        Component& component = *object._components[i];
        Fields fields(object._definition->Components[i].Layers, {&_content, &object});
        fields.Optional("enabled", component._enabled);
        component.Describe(fields);
        fields.RejectUnknown();
    }
    for (SceneObject* child : object._children)
        ReadFields(*child);
}

void Scene::ScheduleStart(Component& component)
{
    component._startScheduled = true;
    _toStart.push_back({component.GetLifetime(), nullptr, &component});
}

void Scene::DestroyNow(SceneObject& object)
{
    // Switches the whole subtree off before the first OnDestroy, and keeps a handler from
    // switching it on again.
    object._dormant = true;
    object.RefreshActive();
    for (Component* component : object.GetComponentsInChildren<Component>(Search::WithInactive))
        component->GetLog().Guard([component] { component->OnDestroy(); });
    Free(object);
}

void Scene::DestroyNow(Component& component)
{
    component.SetEnabled(false);
    component.GetLog().Guard([&component] { component.OnDestroy(); });
    std::erase_if(component.Object()._components,
                  [&component](const auto& other) { return other.get() == &component; });
}

void Scene::Free(SceneObject& top)
{
    // The partition is stable so that the root stays in front, where Root() looks for it. IsUnder
    // climbs the parent pointers, so nothing may be freed until the sorting is done.
    const auto doomed =
        std::ranges::stable_partition(_objects, [&top](const auto& kept) { return !kept->IsUnder(top); });
    if (top._parent)
        std::erase(top._parent->_children, &top);
    _objects.erase(doomed.begin(), doomed.end());
}

} // namespace cellblock
