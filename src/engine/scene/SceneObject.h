#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cellblock
{

class Scene;
struct ObjectDef;

/// Which objects a search through the hierarchy looks at.
enum class Search
{
    /// Leaves out what is switched off below the object searched, which itself always counts.
    ActiveOnly,
    WithInactive,
};

/// A node of the scene: a name, a layer, a transform, components and children. The scene owns it.
class SceneObject final : public Tracked
{
public:
    std::string Name;
    int Layer = 0;

    Scene& GetScene() const { return _scene; }

    /// The names from the top of the scene down to this object, for messages.
    std::string Path() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    const std::vector<SceneObject*>& Children() const { return _children; }

    /// Becomes the last child of `parent`, unless it is a child of it already.
    void SetParent(SceneObject& parent, bool keepWorldPose = true);
    void SetSiblingIndex(std::size_t index);
    bool IsUnder(const SceneObject& ancestor) const;

    /// The object at a path of child names such as "Desk/Lamp", in which "." and ".." may stand; null if none.
    SceneObject* Find(std::string_view path);

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * FORWARD; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Changes whenever the world pose may have changed, so that others can keep what they derive from it.
    std::uint32_t PoseVersion() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Adds a component that has no authored fields to set.
    template <class T>
    T& AddComponent()
    {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components)
        {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInParent() const
    {
        T* match = GetComponent<T>();
        return match || !_parent ? match : _parent->GetComponentInParent<T>();
    }

    /// Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        T* match = GetComponent<T>();
        for (std::size_t i = 0; !match && i < _children.size(); ++i)
        {
            if (_children[i]->IsSearched(search))
                match = _children[i]->GetComponentInChildren<T>(search);
        }
        return match;
    }

    /// Depth first, this object included.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<T*> matches;
        Collect(search, matches);
        return matches;
    }

    /// The same, one at a time and without a list. The visitor must leave the hierarchy as it is.
    template <class T, class Visit>
    void VisitComponentsInChildren(Search search, const Visit& visit) const
    {
        for (const auto& component : _components)
        {
            if (auto* match = dynamic_cast<T*>(component.get()))
                visit(*match);
        }
        for (const SceneObject* child : _children)
        {
            if (child->IsSearched(search))
                child->VisitComponentsInChildren<T>(search, visit);
        }
    }

private:
    friend class Scene;

    explicit SceneObject(Scene& scene) : _scene(scene) {}

    bool IsSearched(Search search) const { return _activeSelf || search == Search::WithInactive; }

    template <class T>
    void Collect(Search search, std::vector<T*>& matches) const
    {
        VisitComponentsInChildren<T>(search, [&matches](T& match) { matches.push_back(&match); });
    }

    Component& Attach(std::unique_ptr<Component> component);
    Component& AddComponent(std::unique_ptr<Component> component);
    void ReportReparented();
    void RefreshActive();
    bool PropagateActive();
    void RefreshComponents();
    void InvalidatePose();

    Scene& _scene;
    const ObjectDef* _definition = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _localPosition;
    Quat _localRotation = NO_ROTATION;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _poseStale = true;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;

    /// Built but not yet brought to life, or destroyed: such an object and all below it count as inactive.
    bool _dormant = false;
};

/// Switches an object that the content may have left out.
inline void SetActive(SceneObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

inline void SetActive(const std::vector<SceneObject*>& objects, bool active)
{
    for (SceneObject* object : objects)
        SetActive(object, active);
}

/// Switches the object of a component that the content may have left out.
inline void SetActive(const Component* component, bool active)
{
    if (component)
        component->Object().SetActive(active);
}

} // namespace cellblock
