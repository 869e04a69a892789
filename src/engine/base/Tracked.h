#pragma once

#include <memory>

namespace cellblock
{

/// Tells whether a Tracked object still exists.
using Lifetime = std::weak_ptr<const void>;

/// Base of every object that handles events or is the target of a tween. Callbacks and tweens watch its lifetime, so
/// they fall silent when it is gone.
class Tracked
{
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    Lifetime GetLifetime() const { return _token; }

private:
    std::shared_ptr<const void> _token = std::make_shared<char>();
};

} // namespace cellblock
