#pragma once

#include "game/ui_framework/WorldIndicator.h"

namespace cellblock
{

/// The mark over a very important prisoner.
class VIPMark final : public WorldIndicator
{
public:
    void Reinitialize() { Hide(); }

    void Init() override
    {
        Object().SetLocalScale(Vec3(1));
        Show();
    }

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
};

} // namespace cellblock
