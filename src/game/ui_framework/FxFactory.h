#pragma once

#include "engine/base/Math.h"
#include "engine/container/Injectable.h"
#include "game/ui_framework/FXType.h"

namespace cellblock
{

class ConfettiFx;
class InvokeSystem;
class SimpleFx;
class TeleportFx;
template <class T>
class ComponentPool;

/// Plays pooled effects at points of the scene.
class FxFactory final : public Injectable
{
public:
    using Injectable::Injectable;

    /// The effect goes back to its pool after `time` seconds of game time. A zero scale means its natural size.
    void PlayFx(FXType type, float time, Vec3 position, Vec3 scale = {});
    void RemoveFx(SimpleFx& effect);

private:
    SimpleFx* Spawn(FXType type);

    Inject<InvokeSystem> _invoke{this};
    Inject<ComponentPool<ConfettiFx>> _confettiPool{this};
    Inject<ComponentPool<TeleportFx>> _teleportPool{this};
};

} // namespace cellblock
