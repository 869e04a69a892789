/*
 * Creates parameters from a pool and finds them by owner and type. Saved and unsaved ones are kept
 * in separate lists, and removal by owner goes through the unsaved list only.
 */
#include "game/core/GameParamFactory.h"

namespace cellblock
{

namespace
{

bool Matches(const GameParam& param, const IGameParam& owner, GameParamType type)
{
    return param.Owner() == &owner && param.Type() == type;
}

} // namespace

GameParam& GameParamFactory::CreateParam(const IGameParam& owner, GameParamType type, float value, bool saved)
{
    std::vector<GameParam*>& registry = saved ? _savedParams : _params;
    for (GameParam* param : registry)
    {
        // An existing parameter is returned as it is, and the value passed in is ignored.
        if (Matches(*param, owner, type))
            return *param;
    }

    GameParam& param = _paramsPool->Spawn();
    param.Init(owner, type, value);
    registry.push_back(&param);
    return param;
}

GameParam* GameParamFactory::GetParam(const IGameParam& owner, GameParamType type) const
{
    return Find([&](const GameParam& param) { return Matches(param, owner, type); });
}

float GameParamFactory::GetParamValue(const IGameParam& owner, GameParamType type) const
{
    const GameParam* param = GetParam(owner, type);
    // A missing parameter reads as 0, just like one whose value is 0.
    return param ? param->Value() : 0;
}

void GameParamFactory::RemoveParams(const IGameParam& owner)
{
    // Runs backwards because RemoveParam erases from this list, which shifts only entries already
    // visited.
    for (std::size_t i = _params.size(); i-- > 0;)
    {
        if (_params[i]->Owner() == &owner)
            RemoveParam(*_params[i]);
    }
}

void GameParamFactory::RemoveParam(GameParam& param)
{
    // Old listeners must go before the pool can hand the object to another owner.
    param.UpdatedEvent.Clear();
    _paramsPool->Despawn(param);
    std::erase(_params, &param);
}

} // namespace cellblock
