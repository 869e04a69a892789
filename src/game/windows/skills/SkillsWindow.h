#pragma once

#include "game/ui_framework/BaseWindow.h"

#include <vector>

namespace cellblock
{

class SkillsWindowItem;

/// Sells the player's skills at their full price at once.
class SkillsWindow final : public BaseWindow
{
public:
    void Init() override;
    void Open(WindowArgs list = {}) override;

    void Describe(Fields& fields) override;

private:
    std::vector<SkillsWindowItem*> _items;
};

} // namespace cellblock
