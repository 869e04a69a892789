/*
 * Reads and converts the four configuration files in the order the members are declared, so a
 * fault in one keeps the later ones from being read.
 */
#include "game/composition/GameConfigs.h"

#include "engine/data/Fields.h"

namespace cellblock
{

GameConfigs::GameConfigs(Content& content)
    : Settings(ReadAs<ProjectSettings>(content.ReadData("settings.json"), content)),
      Balance(ReadAs<BalanceConfig>(content.ReadData("balance.json"), content)),
      Texts(ReadAs<Localization>(content.ReadData("localization.json"), content)),
      Sdk(ReadAs<SdkSettings>(content.ReadData("sdk.json"), content))
{
}

} // namespace cellblock
