#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace cellblock
{

/// Whom a solid collider keeps out.
enum class Blocks
{
    All,

    /// Leaves the navigation mesh alone: for whatever is switched on and off in play.
    Bodies,
    Agents,
};

/// A volume on an object. A trigger reports what touches it; a solid one stops bodies and shapes the navigation mesh.
/// It follows its object's position, yaw and scale, and always stays upright.
///
/// A solid may have an open side: it is then a place that closes round whoever stands in it when it is switched on, a
/// cell or a counter that is bought where people stand. It puts them out that way, bodies and agents alike, and while
/// it is on no agent walks into it, whether the navigation mesh knows of it or not.
class Collider : public Component
{
public:
    bool IsTrigger() const { return _isTrigger; }

    /// Whether triggers notice this solid. One whose object shows itself to them by another collider, such as its
    /// figure, goes unnoticed.
    bool TouchesTriggers() const { return _isTrigger || _touchesTriggers; }

    /// Whether, as a trigger, it reports the solids it touches, or only other triggers.
    virtual bool FeelsSolids() const { return true; }
    bool BlocksBodies() const { return !_isTrigger && _blocks != Blocks::Agents; }
    bool BlocksAgents() const { return !_isTrigger && _blocks != Blocks::Bodies; }

    /// On the floor plan, of unit length; nothing if it has no open side.
    std::optional<Vec2> OpenSide() const;

    /// False if it has no open side however it is turned.
    bool MayHaveOpenSide() const { return !IsZero(_openSide); }

    /// The layer of its object.
    int Layer() const;

    virtual Shape WorldShape() const = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Vec3 WorldCenter() const;
    Vec3 WorldScale() const;

    /// To be called after a change of size.
    void Reshape();

private:
    Vec3 _center;

    /// In its object's axes.
    Vec3 _openSide{0};
    bool _isTrigger = false;
    bool _touchesTriggers = true;
    Blocks _blocks = Blocks::All;
    std::uint32_t _slot = 0;
};

class BoxCollider final : public Collider
{
public:
    Shape WorldShape() const override;
    void Describe(Fields& fields) override;

private:
    Vec3 _size{1};
};

class SphereCollider : public Collider
{
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;

private:
    float _radius = 0.5f;
};

/// A sphere drawn out upward. Its height includes both caps.
class CapsuleCollider final : public SphereCollider
{
public:
    Shape WorldShape() const override;
    void Describe(Fields& fields) override;

private:
    float _height = 1;
};

/// The ground that a standing figure covers in the picture: the floor under its feet, drawn out to where its top is
/// seen against the floor beyond, as the eye of the scene (when there is one) looks at it, as a box as wide as the
/// figure. The figure is upright, with its feet on the floor round `feet`, and at its widest `radius` from its middle.
Shape SeenFigure(Vec2 feet, float radius, float height, const std::optional<Vec3>& eye);

/// A trigger as large as the figure of its object is drawn, seen from the eye of the scene: it notices what a person
/// who looks at the picture sees touch the figure. Seated, the figure reaches ahead of its object with its knees.
class FigureCollider final : public Collider
{
public:
    /// Seated, the figure's knees and feet reach `lap` ahead of its object.
    void SetSeated(bool isSeated);

    /// Takes the eye's new place.
    void Refit() { Reshape(); }

    /// A figure is drawn over things without touching them: it meets only zones.
    bool FeelsSolids() const override { return false; }

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _radius = 0.12f;
    float _height = 0.5f;
    float _lap = 0;
    bool _isSeated = false;
};

} // namespace cellblock
