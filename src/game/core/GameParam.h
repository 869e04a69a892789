#pragma once

#include "engine/base/Event.h"
#include "game/core/GameParamType.h"

namespace cellblock
{

/// Marks the owners of parameters.
class IGameParam
{
public:
    virtual ~IGameParam() = default;
};

/// A number that belongs to some object and tells when it changes: a currency, a speed, a capacity.
class GameParam
{
public:
    Event<> UpdatedEvent;

    void Init(const IGameParam& owner, GameParamType type, float value);

    const IGameParam* Owner() const { return _owner; }
    GameParamType Type() const { return _type; }
    float Value() const { return _value; }

    /// Truncated toward zero.
    int IntValue() const;

    /// Raises the event, also for a change of zero.
    void Change(float delta);
    void SetValue(float value, bool updateEvent = true);

private:
    const IGameParam* _owner = nullptr;
    GameParamType _type = GameParamType::None;
    float _value = 0;
};

} // namespace cellblock
