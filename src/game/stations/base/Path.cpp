/*
 * Flattens the tree of objects under Root into a list of positions. Each object comes before its
 * own children: with A holding A1, followed by B, the result is A, A1, B.
 */
#include "game/stations/base/Path.h"

#include "engine/scene/References.h"

namespace cellblock
{

namespace
{

void AppendPositions(const SceneObject& parent, std::vector<Vec3>& positions)
{
    for (const SceneObject* child : parent.Children())
    {
        positions.push_back(child->Position());
        AppendPositions(*child, positions);
    }
}

} // namespace

void Path::Describe(Fields& fields)
{
    fields.Required("Root", Root);
}

// A Root without children gives an empty route.
std::vector<Vec3> Path::GetPath() const
{
    std::vector<Vec3> positions;
    AppendPositions(*Root, positions);
    return positions;
}

} // namespace cellblock
