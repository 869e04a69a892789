/*
 * Passes playing on to the particle system and scaling to the body; both are required fields and
 * are used without a null check.
 */
#include "game/ui_framework/SimpleFx.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/References.h"

namespace cellblock
{

void SimpleFx::Play()
{
    _particleSystem->Play();
}

void SimpleFx::SetScale(Vec3 scale)
{
    _body->SetLocalScale(scale);
}

void SimpleFx::Describe(Fields& fields)
{
    fields.Required("_type", _type);
    fields.Required("_body", _body);
    fields.Required("_particleSystem", _particleSystem);
}

} // namespace cellblock
