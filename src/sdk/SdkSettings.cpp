#include "sdk/SdkSettings.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void PublisherSettings::Describe(Fields& fields)
{
    fields.Required("Version", Version);
    fields.Required("Environment", Environment);
    // The one optional setting: left out, it stays at Suppress.
    fields.Optional("LogPriority", LogPriority);
    fields.Required("InterstitialUnit", InterstitialUnit);
    fields.Required("RewardedUnit", RewardedUnit);
    fields.Required("BannerUnit", BannerUnit);
    fields.Required("MediumRectangleUnit", MediumRectangleUnit);
}

void SdkSettings::Describe(Fields& fields)
{
    fields.Required("Publisher", Publisher);
    fields.Required("InStock", InStock);
}

} // namespace cellblock
