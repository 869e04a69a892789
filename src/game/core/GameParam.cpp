/*
 * Holds one number for an owner. Change goes through SetValue and so always raises the event,
 * while Init sets the value silently.
 */
#include "game/core/GameParam.h"

#include "game/core/Numbers.h"

namespace cellblock
{

void GameParam::Init(const IGameParam& owner, GameParamType type, float value)
{
    _owner = &owner;
    _type = type;
    _value = value;
}

int GameParam::IntValue() const
{
    return TruncateToInt(_value);
}

void GameParam::Change(float delta)
{
    SetValue(_value + delta);
}

void GameParam::SetValue(float value, bool updateEvent)
{
    // Stored before the event, so listeners read the new value.
    _value = value;
    if (updateEvent)
        UpdatedEvent.Raise();
}

} // namespace cellblock
