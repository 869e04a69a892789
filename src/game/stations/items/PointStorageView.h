#pragma once

#include "game/core/BaseView.h"
#include "game/core/GameParamType.h"
#include "game/stations/items/IStorage.h"

namespace cellblock
{

/// The storage of a station or of an AI unit. Its containers are its own object unless the content names others.
class PointStorageView final : public BaseView, public IStorage
{
public:
    /// What the storage holds.
    GameParamType ParamType() const { return _paramType; }
    void SetStorageParamType(GameParamType type) { _paramType = type; }

    void Describe(Fields& fields) override;

private:
    GameParamType _paramType = GameParamType::None;
};

} // namespace cellblock
