/*
 * Binds each setting to a key of the same name. All of them are optional, so a key that is left
 * out keeps the default given in the struct, and every switch starts out off.
 */
#include "game/core/ProjectSettings.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void ProjectSettings::Describe(Fields& fields)
{
    fields.Optional("DevBuild", DevBuild);
    fields.Optional("ClearSaves", ClearSaves);
    fields.Optional("SkipTutorial", SkipTutorial);
    fields.Optional("Host", Host);
    fields.Optional("TermsLink", TermsLink);
    fields.Optional("PrivacyLink", PrivacyLink);
    fields.Optional("GooglePlayLink", GooglePlayLink);
    fields.Optional("AdSdkKey", AdSdkKey);
    fields.Optional("RewardedAdUnitId", RewardedAdUnitId);
    fields.Optional("InterstitialAdUnitId", InterstitialAdUnitId);
}

} // namespace cellblock
