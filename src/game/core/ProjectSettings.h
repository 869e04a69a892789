#pragma once

#include <string>

namespace cellblock
{

class Fields;

/// The switches, addresses and keys of a build, from settings.json.
struct ProjectSettings
{
    /// Turns the cheats on.
    bool DevBuild = false;
    bool ClearSaves = false;
    bool SkipTutorial = false;

    /// The server that the connection check asks.
    std::string Host;
    std::string TermsLink;
    std::string PrivacyLink;
    std::string GooglePlayLink;

    /// For the advertisement mediation. They are never logged.
    std::string AdSdkKey;
    std::string RewardedAdUnitId;
    std::string InterstitialAdUnitId;

    void Describe(Fields& fields);
};

} // namespace cellblock
