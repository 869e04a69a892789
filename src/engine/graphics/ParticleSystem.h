#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace cellblock
{

struct Model;

/// One kind of particle in an effect. A pair of numbers is a range that each particle draws from.
struct ParticleEmitter
{
    const Model* Mesh = nullptr;
    int Count = 1;
    Vec2 Life{1};
    Vec2 Size{1};
    std::vector<Color> Colors{WHITE};

    /// Particles start within `Spread` of `Origin`, and fly at `Velocity` plus `Speed` in a direction of their own,
    /// which `Scatter` stretches along each axis.
    Vec3 Origin;
    Vec3 Spread;
    Vec3 Velocity;
    Vec2 Speed;
    Vec3 Scatter{1};
    float Drag = 0;
    float Gravity = 0;

    /// Degrees a second.
    float Spin = 0;

    /// The model's top faces the camera; otherwise it tumbles if it spins, and keeps the object's rotation if not.
    bool FacesCamera = false;

    /// Factors at even steps through a particle's life.
    std::vector<float> SizeOverLife{1};
    std::vector<float> AlphaOverLife{1};

    void Describe(Fields& fields);
};

/// A burst or a loop of particles that move with their object. They follow from the time alone, so an effect costs
/// nothing until it is drawn.
class ParticleSystem final : public Component
{
public:
    struct Particle
    {
        const Model* Mesh;
        Mat4 Placement;
        Color Tint;
    };

    /// Starts a burst anew; a running loop goes on.
    void Play();

    /// No more particles are born; those alive live on.
    void Stop();
    bool IsPlaying() const;

    /// Appends the particles that are alive now.
    void Collect(Quat cameraRotation, std::vector<Particle>& particles) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    double Now() const;

    std::vector<ParticleEmitter> _emitters;
    bool _loop = false;
    bool _playOnEnable = false;
    std::optional<double> _startTime;
    std::optional<double> _stopTime;
};

} // namespace cellblock
