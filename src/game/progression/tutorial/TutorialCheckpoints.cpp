/*
 * Builds, for each checkpoint, the lists of scene parts to show or hide and of flags to set or
 * remove. Small named states are added up into larger ones, and the switch picks a sum and adds
 * what is special to that checkpoint. The result is only data: TutorialScene::Apply carries it
 * out.
 */
#include "game/progression/tutorial/TutorialScene.h"

namespace cellblock
{

namespace
{

using enum SceneSwitch;
using enum GameFlag;

// Joins the lists without resolving conflicts. Apply works through Shown before Hidden and
// FlagsSet before FlagsRemoved, so a part in both lists ends hidden and a flag in both ends
// removed, whichever operand named it. The left operand is a copy, so the named states stay as
// they are.
SceneState operator+(SceneState state, const SceneState& more)
{
    const auto append = [](auto& list, const auto& items) { list.insert(list.end(), items.begin(), items.end()); };
    append(state.Shown, more.Shown);
    append(state.Hidden, more.Hidden);
    append(state.FlagsSet, more.FlagsSet);
    append(state.FlagsRemoved, more.FlagsRemoved);
    return state;
}

} // namespace

SceneState SceneStateAt(GameFlag checkpoint)
{
    const SceneState areasLocked{.Hidden = {SecondRoom, ExpandRoom1, ThirdRoom}};
    const SceneState cellsOnly = areasLocked + SceneState{.Hidden = {BlockBuyPoint, PlayerUpgrade, RoomUpgrade}};
    // The second and third cells are hidden here and not in cellsOnly, because firstCells builds
    // on that and shows the second: a Hidden entry cannot be undone by adding a Shown one.
    SceneState newGame = cellsOnly + SceneState{.Hidden = {SecondSingleCell, ThirdSingleCell}};
    const SceneState firstCells =
        cellsOnly + SceneState{.Shown = {FirstCell, SecondSingleCell, CashRegister}, .FlagsSet = {ContinueGame}};
    const SceneState slowPace{.FlagsSet = {LowPrisonerSpawn, AddSomePrisoners}, .FlagsRemoved = {SpawnForTutorial}};

    const SceneState roomRuns{
        .Shown = {FirstCell, RoomUpgrade, BlockBuyPoint, CashRegister, SecondSingleCell, ThirdSingleCell},
        .FlagsSet = {ContinueGame, CanSpawnPrisoner1, NormalPrisonerSpawn},
        .FlagsRemoved = {SpawnForTutorial}};
    SceneState beforeSkills = roomRuns + areasLocked + SceneState{.Hidden = {PlayerUpgrade}};
    const SceneState wholeRoom = roomRuns + SceneState{.Shown = {PlayerUpgrade}};
    // SecondRoom is in neither list, so each checkpoint built on this one decides whether to touch
    // it. TutorialSaveStep10 shows it.
    SceneState garageNext = wholeRoom + SceneState{.Hidden = {ExpandRoom1, ThirdRoom}};

    switch (checkpoint)
    {
    case None:
        return newGame;
    case TutorialSaveStep1:
        return newGame + SceneState{.Shown = {CashRegister}};
    case TutorialSaveStep2:
        return firstCells + SceneState{.Hidden = {ThirdSingleCell}, .FlagsRemoved = {SpawnPrisoner1, GotRewardCase}};
    case TutorialSaveStep15:
        // Unlike TutorialSaveStep2, this leaves GotRewardCase as it was saved.
        return firstCells + SceneState{.Hidden = {ThirdSingleCell}, .FlagsRemoved = {SpawnPrisoner1}};
    case TutorialSaveStep3:
        return firstCells + slowPace;
    case TutorialSaveStep4:
        return firstCells + SceneState{.Shown = {ThirdSingleCell}, .FlagsSet = {CanSpawnPrisoner1}} + slowPace;
    case TutorialSaveStep5:
        return beforeSkills + SceneState{.FlagsRemoved = {LowPrisonerSpawn}};
    case TutorialSaveStep6:
    case TutorialSaveStep16:
    case TutorialSaveStep8:
        return beforeSkills;
    case TutorialSaveStep7:
        // Applying this state removes the checkpoint's own flag. Until it is set again, a later
        // resume falls back to an earlier checkpoint, such as TutorialSaveStep6.
        return beforeSkills + SceneState{.FlagsRemoved = {TutorialSaveStep16, TutorialSaveStep7}};
    case TutorialSaveStep17:
        return wholeRoom + areasLocked;
    case TutorialSaveStep9:
        return garageNext;
    case TutorialSaveStep10:
        return garageNext + SceneState{.Shown = {SecondRoom}, .Hidden = {Room2Upgrade}};
    case TutorialSaveStep11:
        return garageNext + SceneState{.Hidden = {Room2Upgrade}};
    case TutorialSaveStep12:
        return garageNext + SceneState{.Hidden = {Room2Upgrade}, .FlagsSet = {Room2Opened}};
    case TutorialSaveStep13:
        return garageNext + SceneState{.FlagsSet = {Room2Opened}};
    case TutorialSaveStep14:
        return wholeRoom + SceneState{.FlagsSet = {Room2Opened}};
    default:
        // An empty state changes nothing when applied. TutorialSaveStep18 ends here.
        return {};
    }
}

} // namespace cellblock
