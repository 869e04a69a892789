#pragma once

#include "engine/container/Injectable.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameFlag.h"
#include "game/ui_framework/CustomTutorialTarget.h"

#include <vector>

namespace cellblock
{

class GameFlags;
class NewAreaPoint;
class PointsFactory;
class SceneData;

/// What the tutorial can show and hide. An area that is shown can be paid for; a hidden one shows its lock.
enum class SceneSwitch
{
    FirstCell,
    SecondSingleCell,
    ThirdSingleCell,
    CashRegister,
    PlayerUpgrade,
    RoomUpgrade,
    Room2Upgrade,
    BlockBuyPoint,
    Room3Objects,
    BlockPlayer,
    SecondRoom,
    ExpandRoom1,
    ThirdRoom,
};

/// The scene and the flags as the steps up to some point leave them.
struct SceneState
{
    std::vector<SceneSwitch> Shown;
    std::vector<SceneSwitch> Hidden;
    std::vector<GameFlag> FlagsSet;
    std::vector<GameFlag> FlagsRemoved;
};

/// What a game that is restarted at a checkpoint has to rebuild. For None, how a new game begins.
SceneState SceneStateAt(GameFlag checkpoint);

/// The level as the tutorial sees it: objects that are found by their markers, and revealed piece by piece.
class TutorialScene final : public Injectable
{
public:
    using Injectable::Injectable;

    /// The first marker of a kind, active or not; null if there is none.
    CustomTutorialTarget* Find(TutorialTarget target) const;
    CustomTutorialTarget* FindActive(TutorialTarget target) const;

    /// For a marker that the level must have: its absence is logged.
    CustomTutorialTarget* Expect(TutorialTarget target) const;

    /// The station that a marker is on or in; null if there is none.
    template <class Station>
    Station* StationAt(TutorialTarget target) const
    {
        const CustomTutorialTarget* marker = Find(target);
        return marker ? marker->Object().GetComponentInParent<Station>() : nullptr;
    }

    void Enable(SceneSwitch part, bool isShown);
    void Apply(const SceneState& state);

    /// Rebuilds the state of a checkpoint if that has been reached before, and says whether it has.
    bool Restore(GameFlag checkpoint);

private:
    void EnableAll(TutorialTarget target, bool isShown) const;
    NewAreaPoint* FindCourt() const;

    Inject<SceneData> _sceneData{this};
    Inject<GameFlags> _flags{this};
    Inject<PointsFactory> _points{this};
};

} // namespace cellblock
