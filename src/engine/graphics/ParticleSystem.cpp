/*
 * Works out the particles of an effect from the clock alone, without storing them. Playing records
 * a start time and stopping a stop time; collecting turns the time since the start into an age,
 * and that into a place, size and colour. Random values are drawn afresh from a seed in each pass,
 * so the order of draws in the helpers shapes the result. While enabled, a system is listed by
 * pointer in the graphics world.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Model.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace cellblock
{

namespace
{

constexpr int MAX_PARTICLES = 500;
constexpr std::uint64_t SEED_STRIDE = 7919;

// Steps 0, 1, 0 with a share of 0.25 give place 0.5, halfway between the first two, so 0.5. A
// single step is a constant; an empty list is not allowed.
float Sample(const std::vector<float>& steps, float share)
{
    const float place = share * static_cast<float>(steps.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return glm::mix(steps[index], steps[std::min(index + 1, steps.size() - 1)], glm::fract(place));
}

Vec3 AnyDirection(RandomSource& random)
{
    // Drawing the height evenly, rather than the pitch, spreads directions evenly over the sphere.
    const float height = random.Range(-1.0f, 1.0f);
    return FromYaw(random.Range(0.0f, 360.0f)) * Vec3(0, height, std::sqrt(1 - height * height));
}

Vec3 Travel(const ParticleEmitter& emitter, RandomSource& random, float age)
{
    const Vec3 start = AnyDirection(random) * emitter.Spread;
    const Vec3 heading = AnyDirection(random) * emitter.Scatter;
    const Vec3 velocity = emitter.Velocity + heading * random.Range(emitter.Speed.x, emitter.Speed.y);
    // The integral of a velocity that drag makes decay: with a drag of 2, the distance nears half
    // a second's worth of flight. Zero drag would divide by zero.
    const float coasted = emitter.Drag > 0 ? (1 - std::exp(-emitter.Drag * age)) / emitter.Drag : age;
    return emitter.Origin + start + velocity * coasted - UP * (emitter.Gravity * age * age / 2);
}

Quat Orient(const ParticleEmitter& emitter, RandomSource& random, float age, Quat cameraRotation, Quat ownRotation)
{
    const float angle = emitter.Spin == 0 ? 0 : random.Range(0.0f, 360.0f) + emitter.Spin * age;
    if (emitter.FacesCamera)
        return cameraRotation * FromEuler({-90, 0, 0}) * FromYaw(angle);
    return ownRotation * glm::angleAxis(glm::radians(angle), AnyDirection(random));
}

} // namespace

void ParticleEmitter::Describe(Fields& fields)
{
    fields.Required("model", Mesh);
    fields.Optional("count", Count);
    fields.Optional("life", Life);
    fields.Optional("size", Size);
    fields.Optional("colors", Colors);
    fields.Optional("origin", Origin);
    fields.Optional("spread", Spread);
    fields.Optional("velocity", Velocity);
    fields.Optional("speed", Speed);
    fields.Optional("scatter", Scatter);
    fields.Optional("drag", Drag);
    fields.Optional("gravity", Gravity);
    fields.Optional("spin", Spin);
    fields.Optional("facesCamera", FacesCamera);
    fields.Optional("sizeOverLife", SizeOverLife);
    fields.Optional("alphaOverLife", AlphaOverLife);
    fields.Check(Count <= MAX_PARTICLES, "count", "too many particles");
    // Collect divides by both a drawn life and the upper end.
    fields.Check(Life.x > 0 && Life.y >= Life.x, "life", "expected a range above 0");
    fields.Check(!Colors.empty(), "colors", "the list is empty");
    fields.Check(!SizeOverLife.empty(), "sizeOverLife", "the list is empty");
    fields.Check(!AlphaOverLife.empty(), "alphaOverLife", "the list is empty");
}

void ParticleSystem::Play()
{
    if (_loop && IsPlaying())
        return;
    _startTime = Now();
    _stopTime.reset();
}

void ParticleSystem::Stop()
{
    // A second call must not move the stop time, or births between the two would count.
    if (!_stopTime)
        _stopTime = Now();
}

bool ParticleSystem::IsPlaying() const
{
    // Reads the start time, so the return must test that it is set first.
    const auto isAlive = [this](const ParticleEmitter& emitter) { return Now() - *_startTime < emitter.Life.y; };
    return _startTime && !_stopTime && (_loop || std::ranges::any_of(_emitters, isAlive));
}

void ParticleSystem::Collect(Quat cameraRotation, std::vector<Particle>& particles) const
{
    if (!_startTime)
        return;

    const double elapsed = Now() - *_startTime;
    auto seed = static_cast<std::uint64_t>(*_startTime * SEED_STRIDE);
    for (const ParticleEmitter& emitter : _emitters)
    {
        const double period = emitter.Life.y;
        for (int i = 0; i < emitter.Count && (_loop || elapsed < period); ++i)
        {
            // In a loop each particle is born again and again, the particles evenly apart.
            const double firstBirth = _loop ? period * i / emitter.Count : 0;
            // With a period of 2 and four particles, the second is first born at 0.5; at 3.2 it is
            // in generation 1, born at 2.5 and aged 0.7.
            const double generation = std::floor((elapsed - firstBirth) / period);
            const double birth = firstBirth + generation * period;
            // The stride leaves room for 7919 generations before a seed meets its neighbour's. A
            // particle not yet born has a negative generation, and casting that to unsigned is
            // undefined, hence the absolute value.
            RandomSource random(++seed * SEED_STRIDE + static_cast<std::uint64_t>(std::abs(generation)));

            const auto age = static_cast<float>(elapsed - birth);
            const float share = age / random.Range(emitter.Life.x, emitter.Life.y);
            // Skips the unborn, those whose drawn life ended before the period did, and those due
            // after the stop.
            if (generation < 0 || share < 0 || share >= 1 || (_stopTime && *_startTime + birth > *_stopTime))
                continue;

            const float size = random.Range(emitter.Size.x, emitter.Size.y) * Sample(emitter.SizeOverLife, share);
            const Vec3 position = Object().ToWorld(Travel(emitter, random, age));
            const Quat rotation = Orient(emitter, random, age, cameraRotation, Object().Rotation());
            const Mat4 placement = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
            const Color color = emitter.Colors[static_cast<std::size_t>(i) % emitter.Colors.size()];
            particles.push_back({emitter.Mesh, glm::scale(placement, Vec3(size * Object().WorldScale().x)),
                                 color.WithAlpha(color.A * Sample(emitter.AlphaOverLife, share))});
        }
    }
}

void ParticleSystem::Describe(Fields& fields)
{
    fields.Optional("emitters", _emitters);
    fields.Optional("loop", _loop);
    fields.Optional("playOnEnable", _playOnEnable);
}

void ParticleSystem::OnEnable()
{
    GetEngine().Graphics().ParticleSystems.push_back(this);
    if (_playOnEnable)
        Play();
}

void ParticleSystem::OnDisable()
{
    std::erase(GetEngine().Graphics().ParticleSystems, this);
    // With no start time Collect adds nothing until the next Play.
    _startTime.reset();
}

double ParticleSystem::Now() const
{
    return GetEngine().GetClock().Time();
}

} // namespace cellblock
