#pragma once

#include "engine/container/Injectable.h"
#include "engine/container/Pool.h"
#include "game/core/GameParam.h"

#include <vector>

namespace cellblock
{

/// Creates and finds the parameters of all owners. It keeps a saved and an unsaved registry, each with at most one
/// parameter for an owner and a type; look-ups try the saved one first.
class GameParamFactory final : public Injectable
{
public:
    using Injectable::Injectable;

    /// A parameter that exists already is returned as it is.
    GameParam& CreateParam(const IGameParam& owner, GameParamType type, float value, bool saved = false);

    GameParam* GetParam(const IGameParam& owner, GameParamType type) const;

    /// 0 if there is none.
    float GetParamValue(const IGameParam& owner, GameParamType type) const;

    /// The first parameter of the type whose owner is an `Owner`.
    template <class Owner>
    GameParam* GetParam(GameParamType type) const
    {
        return Find([type](const GameParam& param) { return param.Type() == type && IsOwnedBy<Owner>(param); });
    }

    template <class Owner>
    float GetParamValue(GameParamType type) const
    {
        const GameParam* param = GetParam<Owner>(type);
        return param ? param->Value() : 0;
    }

    const std::vector<GameParam*>& SavedParams() const { return _savedParams; }

    template <class Owner>
    std::vector<GameParam*> GetSavedParams() const
    {
        std::vector<GameParam*> params = _savedParams;
        std::erase_if(params, [](const GameParam* param) { return !IsOwnedBy<Owner>(*param); });
        return params;
    }

    /// Removes the owner's unsaved parameters.
    void RemoveParams(const IGameParam& owner);

    /// Returns the parameter to its pool, without its subscribers.
    void RemoveParam(GameParam& param);

private:
    template <class Owner>
    static bool IsOwnedBy(const GameParam& param)
    {
        return dynamic_cast<const Owner*>(param.Owner()) != nullptr;
    }

    template <class Test>
    GameParam* Find(const Test& matches) const
    {
        for (const auto* registry : {&_savedParams, &_params})
        {
            for (GameParam* param : *registry)
            {
                if (matches(*param))
                    return param;
            }
        }
        return nullptr;
    }

    Inject<Pool<GameParam>> _paramsPool{this};
    std::vector<GameParam*> _params;
    std::vector<GameParam*> _savedParams;
};

} // namespace cellblock
