/*
 * Gives the tutorial's steps a fixed set of names for things in the scene, which they look up
 * through TutorialScene instead of holding the objects.
 */
#pragma once

namespace cellblock
{

/// What a tutorial marker can stand for.
enum class TutorialTarget
{
    // Values follow from position, so an entry inserted midway renumbers those after it.
    None,
    PrisonerSeatPoint,
    BuyCell,
    PrisonCell,
    Prisoner,
    UpgradePlayerPoint,
    BlockBuyPoint,
    BlockCollision,
    MoveToCell,
    BuyCellNew,
    CashRegister,
    MoveToSingleCell,
    TakeSinglePrisoner,
    Entry,
    UpgradePrisonPoint,
    VipSpawnPoint,
    RewardCase,
    SecondRoom,
    GetResources,
    GiveResources,
    TutorialSecondCells,
    TutorialThirdCells,
    CarPolicemanServePoint,
    Room2UpgradePoint,
    ExpandRoom1,
    Room3,
    JudgeTable,
    Judge,
    Generator2,
    CashRegisterRoom3,
    Generator1,
    Entry2,
    ConvictedSeat,
    Room3Objects,
};

} // namespace cellblock
