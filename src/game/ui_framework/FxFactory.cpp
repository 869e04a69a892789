/*
 * Spawns an effect from the pool of its type, places, starts and scales it, and schedules its
 * return through InvokeSystem.
 */
#include "game/ui_framework/FxFactory.h"

#include "engine/scene/ComponentPool.h"
#include "game/core/InvokeSystem.h"
#include "game/ui_framework/SimpleFx.h"

namespace cellblock
{

void FxFactory::PlayFx(FXType type, float time, Vec3 position, Vec3 scale)
{
    SimpleFx* effect = Spawn(type);
    // FXType::None has no pool, so nothing is played or scheduled.
    if (!effect)
        return;

    effect->Object().SetPosition(position);
    effect->Play();
    effect->SetScale(IsZero(scale) ? Vec3(1) : scale);
    _invoke->StartInvoke({this, [this, effect] { RemoveFx(*effect); }}, time);
}

void FxFactory::RemoveFx(SimpleFx& effect)
{
    // Each pool takes one class, so an effect goes back only if both its class and its Type()
    // match.
    if (auto* confetti = dynamic_cast<ConfettiFx*>(&effect); confetti && effect.Type() == FXType::Confetti)
        _confettiPool->Despawn(*confetti);
    if (auto* teleport = dynamic_cast<TeleportFx*>(&effect); teleport && effect.Type() == FXType::Teleport)
        _teleportPool->Despawn(*teleport);
}

SimpleFx* FxFactory::Spawn(FXType type)
{
    if (type == FXType::Confetti)
        return &_confettiPool->Spawn();
    return type == FXType::Teleport ? &_teleportPool->Spawn() : nullptr;
}

} // namespace cellblock
