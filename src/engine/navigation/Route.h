#pragma once

#include "engine/base/Math.h"

#include <memory>

class dtPathCorridor; // NOLINT(readability-identifier-naming): the navigation library's name

namespace cellblock
{

class NavMesh;

/// The way of one walker to its goal, and how far it has come. Where either lies off the mesh, a straight stretch
/// joins it to the mesh; without a mesh the whole way is straight.
class Route
{
public:
    Route();
    ~Route();

    void Plan(const NavMesh* mesh, Vec3 from, Vec3 goal);

    Vec3 Position() const { return _position; }
    Vec3 Goal() const { return _goal; }
    Vec3 NextCorner() const { return _corner; }
    bool IsOnMesh() const { return _leg == Leg::OnMesh; }
    float RemainingLength() const;

    /// Goes on along the way, round as many corners as it takes.
    void Advance(float distance);

    /// Steps off the way, as far as the mesh allows.
    void Stray(Vec3 step);

private:
    enum class Leg
    {
        ToMesh,
        OnMesh,
        ToGoal,
    };

    void MoveOnMesh(Vec3 position);
    void FindNextCorner();

    const NavMesh* _mesh = nullptr;
    std::unique_ptr<dtPathCorridor> _corridor;
    Leg _leg = Leg::ToGoal;
    Vec3 _position;
    Vec3 _corner;
    Vec3 _goal;

    /// Walked since the last look for a shortcut.
    float _sinceShortcut = 0;
};

} // namespace cellblock
