#pragma once

#include "engine/base/Math.h"

namespace cellblock
{

struct Screen;

enum class DeviceType
{
    None,
    iPhoneX,
    iPhoneXsMax,
    Pixel3XL_LSL,
    Pixel3XL_LSR,
    XiaomiMi8Se,
    HuaweiP20,
};

/// The measured safe areas of some phones, for trying a layout without the device.
struct SafeAreaData
{
    /// In pixels of the given screen. Throws for a value that is no device.
    static Rect Get(DeviceType sim, const Screen& screen);
};

} // namespace cellblock
