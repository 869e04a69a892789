/*
 * Picks one particle system by effect type and plays it; until a choice has succeeded, Play does
 * nothing.
 */
#include "game/ui_framework/UniversalFx.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/References.h"

#include <algorithm>

namespace cellblock
{

void FxConfig::Describe(Fields& fields)
{
    fields.Required("_fxType", Type);
    fields.Required("_particleSystem", ParticleSystem);
}

void UniversalFx::ChooseFxConfig(FXType type)
{
    // The choice is a pointer into `_configs`, so changing that vector later would leave it
    // dangling.
    if (const auto config = std::ranges::find(_configs, type, &FxConfig::Type); config != _configs.end())
        _config = &*config;
}

void UniversalFx::Play()
{
    if (_config)
        _config->ParticleSystem->Play();
}

void UniversalFx::Describe(Fields& fields)
{
    fields.Optional("_configs", _configs);
}

} // namespace cellblock
