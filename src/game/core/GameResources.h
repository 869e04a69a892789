#pragma once

#include "engine/base/Names.h"
#include "engine/container/Injectable.h"

#include <string_view>

namespace cellblock
{

class Atlas;
struct Sprite;

/// The game's sprites by name.
class GameResources final : public Injectable
{
public:
    using Injectable::Injectable;

    /// The placeholder if there is no such sprite.
    const Sprite* GetSprite(std::string_view key) const;

    /// The sprite that is named like the member.
    template <Enumeration Enum>
    const Sprite* GetSprite(Enum value) const
    {
        return GetSprite(EnumName(value));
    }

private:
    /// Found once: by its name, each time, it would cost an allocation.
    mutable const Atlas* _atlas = nullptr;
};

} // namespace cellblock
