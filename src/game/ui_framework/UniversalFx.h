#pragma once

#include "game/ui_framework/BaseFx.h"
#include "game/ui_framework/FXType.h"

#include <vector>

namespace cellblock
{

class ParticleSystem;

/// The particles of one kind of effect.
struct FxConfig
{
    FXType Type = FXType::None;
    cellblock::ParticleSystem* ParticleSystem = nullptr;

    void Describe(Fields& fields);
};

/// An effect that holds the particles of several kinds, and plays the chosen one.
class UniversalFx final : public BaseFx
{
public:
    void Reinitialize(FXType type) { ChooseFxConfig(type); }

    /// A kind that it does not have leaves the choice as it is.
    void ChooseFxConfig(FXType type);
    void Play();

    void Describe(Fields& fields) override;

private:
    std::vector<FxConfig> _configs;
    const FxConfig* _config = nullptr;
};

} // namespace cellblock
