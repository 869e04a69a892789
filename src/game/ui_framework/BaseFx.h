#pragma once

#include "game/core/BaseView.h"

namespace cellblock
{

/// The base of effects that are placed by hand. Those here only mark their objects.
class BaseFx : public BaseView
{
};

class ItemOpenUiFx final : public BaseFx
{
};

class ItemUpgradeFx final : public BaseFx
{
};

class MoneyFx final : public BaseFx
{
};

class RoomUpgradeFx final : public BaseFx
{
};

} // namespace cellblock
