/*
 * Measures, frame by frame, how often a follower stands too deep in his leader or in a mate with
 * the same leader. Observe adds one follower-frame for each agent that has a leader, and an
 * overlap where it finds one; OverlapShare divides the two running counts.
 */
#include "autoplay/FollowerSpacing.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace cellblock
{

namespace
{

/// Half the width of a person: his agent's, or else his body's.
float RadiusOf(const SceneObject& person)
{
    if (const auto* agent = person.GetComponent<NavMeshAgent>(); agent && agent->IsActiveAndEnabled())
        return agent->Radius;
    const auto* body = person.GetComponent<SphereCollider>();
    return body ? body->WorldShape().Radius : 0;
}

bool Overlaps(const SceneObject& follower, float radius, const SceneObject& other)
{
    // Both radii less the distance in plan, so height plays no part. With radii of 0.3 each the
    // limit is 0.2, and two people overlap once they stand less than 0.4 apart.
    const float reach = radius + RadiusOf(other) - glm::distance(ToPlan(follower.Position()), ToPlan(other.Position()));
    return reach > 2 * radius * FollowerSpacing::OVERLAP_SHARE;
}

} // namespace

void FollowerSpacing::Observe(const Navigation& navigation)
{
    const std::vector<NavMeshAgent*>& agents = navigation.Agents();
    for (const NavMeshAgent* follower : agents)
    {
        if (!follower->Leader)
            continue;

        ++_followerFrames;
        const SceneObject& self = follower->Object();
        bool overlaps = Overlaps(self, follower->Radius, *follower->Leader);
        for (const NavMeshAgent* mate : agents)
        {
            // One overlap is enough: a frame counts at most once for each follower.
            if (overlaps)
                break;
            overlaps = mate != follower && mate->Leader == follower->Leader &&
                       Overlaps(self, follower->Radius, mate->Object());
        }
        _overlapFrames += overlaps ? 1 : 0;
    }
}

std::optional<double> FollowerSpacing::OverlapShare() const
{
    if (_followerFrames == 0)
        return std::nullopt;
    return static_cast<double>(_overlapFrames) / static_cast<double>(_followerFrames);
}

} // namespace cellblock
