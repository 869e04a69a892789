#pragma once

#include "game/core/Localization.h"
#include "game/core/ProjectSettings.h"
#include "game/core/balance/BalanceConfig.h"
#include "sdk/SdkSettings.h"

namespace cellblock
{

class Content;

/// The files of the content that configure the game.
struct GameConfigs
{
    ProjectSettings Settings;
    BalanceConfig Balance;
    Localization Texts;
    SdkSettings Sdk;

    /// Throws a ContentError if one of them is wrong.
    explicit GameConfigs(Content& content);
};

} // namespace cellblock
