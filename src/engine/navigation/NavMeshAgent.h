#pragma once

#include "engine/navigation/Route.h"
#include "engine/scene/Component.h"

#include <optional>

namespace cellblock
{

/// Walks its object over the floor to a destination, and always gets there exactly. Its path is found at once, so
/// none is ever pending. An agent that is switched off forgets its destination and is in nobody's way.
class NavMeshAgent final : public Component
{
public:
    /// A stopping distance up to this means the destination itself.
    static constexpr float EXACT = 0.01f;

    float Speed = 1;

    /// Degrees a second by which it turns the way it walks.
    float AngularSpeed = 540;

    /// The room that agents leave each other where they can.
    float Radius = 0.1f;
    float StoppingDistance = 0;
    bool AvoidsOthers = true;

    /// Stands still, and keeps its destination.
    bool IsStopped = false;

    /// Whom it follows, when its destination is where a person stands rather than a place of its own. Those who
    /// follow one leader keep apart from him and from each other, in a short line behind him; it changes nothing of
    /// where they are sent or when they stop.
    const SceneObject* Leader = nullptr;

    void SetDestination(Vec3 destination);

    /// On the floor; where it stands if it has none.
    Vec3 Destination();

    /// Puts it somewhere else, from where it goes on to its destination. Setting the object's position does the same.
    void Warp(Vec3 position);

    /// On the floor.
    Vec3 Position();

    /// Along the path.
    float RemainingDistance();

    /// Whether the remaining distance is below a limit. From afar this costs far less than measuring it.
    bool IsWithin(float distance);

    /// The next corner of the path.
    Vec3 SteeringTarget();
    Vec3 Velocity() const { return _velocity; }

    /// Whether it has some way left to walk, and is not stopped.
    bool IsUnderWay();

    /// Where it is bound, as of its last step; none if it has no destination. Unlike the others, this only reads: it
    /// takes no notice of where its object has been put since.
    std::optional<Vec3> Goal() const { return _hasDestination ? std::optional(_route.Goal()) : std::nullopt; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// What the agents around ask of one that walks or waits.
    struct Courtesy
    {
        /// To the right, from -1 to 1.
        float Swerve = 0;
        float SpeedFactor = 1;

        /// Away from those it overlaps.
        Vec3 Push;

        /// A follower steps aside freely, since it has no exact arrival to keep.
        bool MayStrayFromGoal = false;
    };

    /// Takes over a position that someone else gave the object.
    void FollowObject();
    void WatchLeader(float seconds);
    void Restart(Vec3 position);
    float DistanceToWalk(float limit);
    bool IsCourteous() const;
    void Advance(float seconds, const Courtesy& courtesy);
    void Walk(float seconds, float distance, float swerve);
    void Shuffle(Vec3 push, bool mayStrayFromGoal);
    void MoveObject();

    Route _route;
    Vec3 _objectPosition;
    Vec3 _velocity;
    bool _hasDestination = false;

    /// Seconds for which it ignores the others, because giving way got it nowhere.
    float _insistence = 0;

    /// Where its leader stood at the last step, and how he went since.
    const SceneObject* _lastLeader = nullptr;
    Vec3 _leaderPosition;
    Vec3 _leaderVelocity;
};

} // namespace cellblock
