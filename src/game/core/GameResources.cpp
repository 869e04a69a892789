/*
 * Looks up sprites in an atlas that is fetched at the first request, and falls back to the sprite
 * named Placeholder.
 */
#include "game/core/GameResources.h"

#include "engine/Engine.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"

namespace cellblock
{

const Sprite* GameResources::GetSprite(std::string_view key) const
{
    if (!_atlas)
        _atlas = &Atlas::Of(GetEngine().GetContent());
    const Sprite* sprite = _atlas->FindSprite(key);
    return sprite ? sprite : _atlas->FindSprite("Placeholder");
}

} // namespace cellblock
