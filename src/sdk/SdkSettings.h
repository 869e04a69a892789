#pragma once

#include "sdk/IAdMediation.h"
#include "sdk/IPublisherSdk.h"

#include <vector>

namespace cellblock
{

/// How the stand-ins for the outside services behave, from sdk.json.
struct SdkSettings
{
    PublisherSettings Publisher;
    std::vector<AdFormat> InStock;

    void Describe(Fields& fields);
};

} // namespace cellblock
