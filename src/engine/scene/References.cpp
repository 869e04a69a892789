#include "engine/scene/References.h"

#include <fmt/format.h>

namespace cellblock
{

void Read(const DataNode& node, const ReadContext& context, SceneObject*& object)
{
    object = nullptr;
    if (node.IsNull())
        return;

    // A template is read before it gets its parent, so the search cannot leave it.
    for (SceneObject* scope = context.Owner; scope && !object; scope = scope->Parent())
        object = scope->Find(node.AsText());
    if (!object)
        node.Fail(fmt::format("there is no object \"{}\"", node.AsText()));
}

void FailMissingComponent(const DataNode& path, std::string_view typeName)
{
    path.Fail(fmt::format("\"{}\" has no {}", path.AsText(), typeName));
}

} // namespace cellblock
