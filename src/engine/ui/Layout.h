#pragma once

#include "engine/ui/UiElement.h"

namespace cellblock
{

/// Sets rectangles at the end of a frame in which something they depend on has changed. An object has at most one.
class Layout : public UiElement
{
public:
    void Invalidate();

    /// Arranges at once, if anything has changed.
    void Refresh();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    virtual void Arrange() = 0;

private:
    bool _isStale = false;
};

} // namespace cellblock
