#pragma once

#include "engine/base/Event.h"
#include "game/ui_framework/BaseUIView.h"

#include <vector>

namespace cellblock
{

class UpgradeItemUI;

/// One page of rows in the upgrade window.
class UpgradeWindowTabContent final : public BaseUIView
{
public:
    Event<UpgradeWindowTabContent&> OnSelected;

    /// Hidden ones included.
    const std::vector<UpgradeItemUI*>& Items() const { return _items; }

    void Init();

    /// Redraws and shows the page. The first time after a Close it also reports its offers.
    void Activate();
    void UpdateContent();
    void Close() { _analyticSending = false; }

    void OnLoaded() override;

private:
    std::vector<UpgradeItemUI*> _items;
    bool _analyticSending = false;
};

} // namespace cellblock
