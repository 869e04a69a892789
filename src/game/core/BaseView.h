#pragma once

#include "engine/scene/Component.h"

namespace cellblock
{

/// The base of the game's scene views: stations, units, items, indicators, arrows and effects.
class BaseView : public Component
{
public:
    /// Factories and pools call this after they have spawned or configured the view.
    virtual void Init() {}

    /// Releases what the view holds, when its object or its level is destroyed.
    virtual void OnDestruct() {}

    void OnDestroy() override { OnDestruct(); }

protected:
    /// Makes a pooled view ready for another use.
    virtual void Reset() {}
};

} // namespace cellblock
