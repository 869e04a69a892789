#include "game/core/GameResources.h"

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

namespace cellblock
{

const Sprite* GameResources::GetSprite(std::string_view key) const
{
    Content& content = GetEngine().GetContent();
    const Sprite* sprite = FindSprite(content, key);
    return sprite ? sprite : FindSprite(content, "Placeholder");
}

} // namespace cellblock
