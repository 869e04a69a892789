/*
 * Gives each kind of station a fixed number, from 0 to 27 without gaps. Renumbering a kind would
 * make existing saves load as another one, so a new kind takes the next free number.
 */
#pragma once

namespace cellblock
{

/// The kinds of station. The values are in saved games.
enum class PointType
{
    None = 0,
    BaseGenerator = 1,
    NewArea = 2,
    NextLevel = 3,
    PrisonerPoint = 4,
    PrisonerSpawnPoint = 5,
    PrisonerCell = 6,
    VisitorSpawnPoint = 7,
    VisitorPoint = 8,
    UpgradePolicePoint = 9,
    SpawnPolicePoint = 10,
    CellType1 = 11,
    CellType2 = 12,
    NewAreaPoint = 13,
    Trash = 14,
    RewardPoint = 15,
    ConvictedSpawnPoint = 16,
    ConvictedPoint = 17,
    JudgePoint = 18,
    CustomerSpawnPoint = 19,
    StayPoint = 20,
    CashRegister = 21,
    BuyPoint = 22,
    PoliceCarPoint = 23,
    CashStorage = 24,
    SWAT = 25,
    VIPPrisoner = 26,
    Exit = 27,
};

} // namespace cellblock
