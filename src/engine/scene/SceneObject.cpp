/*
 * Keeps two things that flow down the tree: whether an object is active, and its world matrix.
 * Activity is pushed down at once, and the components are told only after the flags of the subtree
 * have settled. The matrix is worked out on demand: a change of pose just marks the subtree stale,
 * and WorldMatrix climbs to the parents when someone asks. SetParent disturbs both, so it ends by
 * refreshing them.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace cellblock
{

namespace
{

/// Divides by a scale; along an axis that is scaled to nothing every value is as good as another.
Vec3 Unscale(Vec3 value, Vec3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] == 0 ? value[axis] : value[axis] / scale[axis];
    return value;
}

} // namespace

std::string SceneObject::Path() const
{
    // The topmost object is left out, so a lamp on a desk in the root gives "Desk/Lamp".
    return _parent && _parent->_parent ? _parent->Path() + "/" + Name : Name;
}

void SceneObject::SetActive(bool active)
{
    _activeSelf = active;
    RefreshActive();
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPose)
{
    if (&parent == _parent)
        return;
    // IsUnder counts the object itself too. A cycle would make every climb through the parents
    // endless.
    if (parent.IsUnder(*this))
        throw std::logic_error(Path() + " cannot be put under itself");

    // Done while _parent is still the old one, since the world values are found by climbing
    // through it. A world scale of 2 under a parent of scale 4 becomes a local 0.5.
    if (keepWorldPose)
    {
        const Vec3 position = Position();
        _localRotation = glm::inverse(parent.Rotation()) * Rotation();
        _localScale = Unscale(WorldScale(), parent.WorldScale());
        _localPosition = parent.ToLocal(position);
    }

    if (_parent)
        std::erase(_parent->_children, this);
    _parent = &parent;
    parent._children.push_back(this);
    InvalidatePose();
    // Handlers see the new parent and pose here, but still the old activity.
    ReportReparented();
    RefreshActive();
}

void SceneObject::SetSiblingIndex(std::size_t index)
{
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. One past
    // the end means last. The object must have a parent.
    std::vector<SceneObject*>& siblings = _parent->_children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
    ReportReparented();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path)
{
    SceneObject* object = this;
    while (object && !path.empty())
    {
        const std::string_view step = path.substr(0, path.find('/'));
        // For "Desk/Lamp" this drops 5 characters and leaves "Lamp"; the last step has no slash
        // after it, hence the min. An empty path gives the object itself, and of children with the
        // same name the first is taken.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..")
        {
            object = object->_parent;
        }
        else if (step != ".")
        {
            const auto child = std::ranges::find(object->_children, step, &SceneObject::Name);
            object = child == object->_children.end() ? nullptr : *child;
        }
    }
    return object;
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    _localPosition = position;
    InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    _localRotation = rotation;
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    _localScale = scale;
    InvalidatePose();
}

Quat SceneObject::Rotation() const
{
    // Multiplied up from the quaternions rather than taken from the matrix, whose axes also carry
    // the scale.
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::WorldMatrix() const
{
    if (_poseStale)
    {
        // Scaling the columns of the rotation makes the scale act first, then the rotation and
        // last the position.
        Mat4 local = glm::mat4_cast(_localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= _localScale[axis];
        local[3] = Vec4(_localPosition, 1);

        // Asking the parent brings it up to date first, so no object is fresh below a stale one.
        // InvalidatePose relies on that when it stops early.
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _poseStale = false;
        ++_poseVersion;
    }
    return _worldMatrix;
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const
{
    // Undoes the levels from the top down without inverting a matrix, so a scale of zero does no
    // harm. At position 10 with scale 2 and no rotation, 14 becomes 2. The conjugate is the
    // inverse only of a unit quaternion.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t SceneObject::PoseVersion() const
{
    // Brings the matrix up to date, as the version moves only when it is recomputed. Several
    // changes between two calls count as one.
    WorldMatrix();
    return _poseVersion;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->_object = this;
    component->SetContainer(_scene.GetContainer());
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component)
{
    // Follows the order of Scene::Build and Scene::Awaken for a single component, without the
    // reading of fields.
    Component& added = Attach(std::move(component));
    added.OnLoaded();
    added.Construct();
    added.Refresh();
    return added;
}

void SceneObject::ReportReparented()
{
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may add components to the object.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->OnReparented();
}

void SceneObject::RefreshActive()
{
    // The whole subtree changes first, so that no handler sees half of it switched.
    if (PropagateActive())
        RefreshComponents();
}

bool SceneObject::PropagateActive()
{
    // Dormancy is set on the top of a tree alone; the objects below get it through their parent's
    // flag.
    const bool active = _activeSelf && !_dormant && (!_parent || _parent->_activeInHierarchy);
    // Children depend on this flag and their own state, so if it stays the same nothing below can
    // change.
    if (active == _activeInHierarchy)
        return false;

    _activeInHierarchy = active;
    for (SceneObject* child : _children)
        child->PropagateActive();
    return true;
}

void SceneObject::RefreshComponents()
{
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may add components to the object.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Refresh();

    for (std::size_t i = 0; i < _children.size();)
    {
        SceneObject* child = _children[i];
        child->RefreshComponents();

        // If a handler moved children about, start again: refreshing twice is harmless.
        i = i < _children.size() && _children[i] == child ? i + 1 : 0;
    }
}

void SceneObject::InvalidatePose()
{
    if (_poseStale)
        return; // Everything below a stale object is stale already.

    _poseStale = true;
    for (SceneObject* child : _children)
        child->InvalidatePose();
}

} // namespace cellblock
