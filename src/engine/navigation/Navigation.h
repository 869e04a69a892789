#pragma once

#include "engine/navigation/NavMeshAgent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace cellblock
{

class ComponentTypes;
class NavMesh;
class Physics;
struct Standing;

/// Holds the navigation mesh of one game and walks its agents. They step aside for each other and fall in behind each
/// other, but only as a courtesy: none ever waits for another, except a follower for the one before him in his line.
/// A solid with an open side that appears round an agent puts it out on that side, and no agent walks into one.
class Navigation
{
public:
    explicit Navigation(Physics& physics);
    ~Navigation();

    /// Null while no level has given one.
    const NavMesh* Mesh() const { return _mesh.get(); }
    void SetMesh(std::unique_ptr<NavMesh> mesh);

    /// Those that are switched on.
    const std::vector<NavMeshAgent*>& Agents() const { return _agents; }
    void Add(NavMeshAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavMeshAgent& agent) { std::erase(_agents, &agent); }

    /// Walks the agents on by so much time, in steps neither too long nor too short for their routes.
    void Advance(float seconds);

private:
    /// An agent as the others see it during one step.
    struct Walker
    {
        Vec3 Position;
        Vec3 Velocity;
        float Radius = 0;
        const SceneObject* Leader = nullptr;

        /// How far it stands from its leader, if it has one.
        float FromLeader = 0;
        int NextInSquare = 0;

        /// The next, by index, of those who follow the same leader.
        int NextInLine = 0;
    };

    /// Those who follow one leader, by their index.
    struct Line
    {
        const SceneObject* Leader = nullptr;
        int First = 0;
        int Last = 0;
    };

    /// The squares in which neighbours are looked for repeat after this many.
    static constexpr int SIDE = 32;

    static std::size_t SquareAt(glm::ivec2 square);
    static Standing StandingOf(NavMeshAgent& agent, Vec3 position, float radius);
    void Step(float seconds);
    void PutOutOfOpenSided();

    /// Whether it is sent to a place inside a solid with an open side, a seat in a cell, which it may walk to. No
    /// follower is.
    bool IsBoundInside(NavMeshAgent& agent) const;

    /// Takes back a step that led it further into a solid with an open side.
    void KeepOutOfOpenSided(NavMeshAgent& agent, Vec3 from);
    void TakeStock();

    /// Puts the walker, who has a leader, at the end of that leader's line.
    void JoinLine(int index);
    NavMeshAgent::Courtesy CourtesyOf(int index) const;

    /// What a follower owes his leader and those who follow the same one.
    void KeepInLine(int index, NavMeshAgent::Courtesy& courtesy) const;

    Physics& _physics;
    std::unique_ptr<NavMesh> _mesh;
    std::vector<NavMeshAgent*> _agents;
    std::vector<Walker> _walkers;
    std::vector<Line> _lines;
    std::array<int, static_cast<std::size_t>(SIDE) * SIDE> _firstInSquare{};

    /// Seconds that very short frames have left over for the next step.
    float _unwalked = 0;
};

void RegisterNavigationComponents(ComponentTypes& types);

} // namespace cellblock
