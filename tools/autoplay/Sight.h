#pragma once

#include "engine/physics/Shape.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace cellblock
{

class Engine;
class MeshRenderer;
class PlayerView;
struct Model;
class SceneObject;

/// What the scripted player takes the world to be. Sighted, he knows only what is drawn, as a person does: the floor
/// he sees, the things that stand on it, and the marks that zones leave on it. Otherwise he knows the colliders, as the
/// physics does.
class Sight
{
public:
    Sight(Engine& engine, const PlayerView& player, bool isSighted);

    bool IsSighted() const { return _isSighted; }

    /// The floors and what stands in his way, in an order that does not depend on the scene's.
    std::vector<Shape> Solids();

    /// Where a zone is, on the floor plan. Sighted, he knows it by what it draws on the floor, and a person by where
    /// his figure is seen; a zone that draws nothing is nowhere, and this is empty. Otherwise he knows its collider.
    std::vector<Shape> Outline(const SceneObject& zone);

    /// Whether a zone is there to be seen.
    bool Shows(const SceneObject& zone) const;

    /// Where his body would stand had it set out from one spot for another in one frame, when he knows the colliders:
    /// as the game moves it. Nothing when he knows only what is drawn.
    std::optional<Vec3> Landing(Vec3 from, Vec3 to) const;

private:
    /// What he made of a model when he last saw it where it is now.
    struct Seen
    {
        const Model* Mesh = nullptr;
        Mat4 Placement{0};
        std::vector<Shape> Drawn;

        /// What of it is floor, or in his way.
        std::vector<Shape> Solids;
    };

    static bool IsSeen(const MeshRenderer& renderer);
    const Seen& Look(const MeshRenderer& renderer);
    std::vector<Shape> DrawnSolids();
    std::vector<Shape> Colliders() const;

    Engine& _engine;
    std::unordered_map<const MeshRenderer*, Seen> _seen;
    const PlayerView& _player;
    bool _isSighted = false;
};

/// The middle of an outline, on the floor.
Vec3 MiddleOf(const std::vector<Shape>& outline);

/// How far a point of the floor plan is from an outline; negative inside.
float DistanceTo(const std::vector<Shape>& outline, Vec2 point);

/// Whether some part of a round body of so much radius, standing at a spot, is over an outline.
bool IsOver(const std::vector<Shape>& outline, Vec3 spot, float radius);

} // namespace cellblock
