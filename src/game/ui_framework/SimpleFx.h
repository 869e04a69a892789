#pragma once

#include "engine/base/Math.h"
#include "game/core/BaseView.h"
#include "game/ui_framework/FXType.h"

namespace cellblock
{

class ParticleSystem;

/// A burst of particles that the effect factory plays.
class SimpleFx : public BaseView
{
public:
    FXType Type() const { return _type; }
    void Play();
    void SetScale(Vec3 scale);

    void Describe(Fields& fields) override;

private:
    FXType _type = FXType::None;
    SceneObject* _body = nullptr;
    ParticleSystem* _particleSystem = nullptr;
};

// Each effect has a class of its own, by which its template and its pool are found.
class ConfettiFx final : public SimpleFx
{
};

class TeleportFx final : public SimpleFx
{
};

} // namespace cellblock
