#pragma once

#include "game/core/GameFlag.h"
#include "game/core/save/PointData.h"
#include "game/core/save/TaskData.h"
#include "game/core/save/UpgradableParam.h"

#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

struct BalanceConfig;

struct GameParamsData
{
    GameParamType Type = GameParamType::None;
    float Value = 0;

    bool operator==(const GameParamsData&) const = default;
};

/// The saved game. As text it is one JSON object, most of whose sections are JSON texts of their own.
struct Snapshot
{
    std::vector<GameParamsData> Params;
    std::vector<TaskData> Tasks;
    int LastTaskId = 0;
    std::vector<PointData> Points;
    std::vector<GameFlag> Flags;
    std::vector<UpgradableParam> PoliceUpgrades;
    std::vector<UpgradableParam> PlayerUpgrades;

    /// Throws if the text is no saved game, or holds a value that cannot be.
    static Snapshot Parse(std::string_view text);
    std::string ToText() const;

    /// The same text, written over `text`; `section` holds each section while it is quoted. Both keep their room, so
    /// that writing a game of the same size again allocates nothing.
    void WriteText(std::string& text, std::string& section) const;

    /// Throws if the game holds a value that no play under this balance can produce.
    void Check(const BalanceConfig& balance) const;

    bool operator==(const Snapshot&) const = default;
};

} // namespace cellblock
