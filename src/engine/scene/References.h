#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"

// Authored fields that refer to objects and components. Include this wherever a component's Describe is written.

namespace cellblock
{

/// A path is tried from the field's own object, then from each of its ancestors within the template.
void Read(const DataNode& node, const ReadContext& context, SceneObject*& object);

[[noreturn]] void FailMissingComponent(const DataNode& path, std::string_view typeName);

/// A component is named by the path of its object.
template <std::derived_from<Component> T>
void Read(const DataNode& node, const ReadContext& context, T*& component)
{
    SceneObject* object = nullptr;
    Read(node, context, object);
    component = object ? object->GetComponent<T>() : nullptr;
    if (object && !component)
        FailMissingComponent(node, TypeName<T>());
}

} // namespace cellblock
