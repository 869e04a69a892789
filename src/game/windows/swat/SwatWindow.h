#pragma once

#include "game/ui_framework/BaseWindow.h"

#include <memory>
#include <vector>

namespace cellblock
{

class BaseButton;
class SWATMissionData;
class SWATMissionsSystem;
class SwatProgressItem;
class Text;

/// Shows the SWAT mission and pays it once it is complete. The player can walk while it is open.
class SwatWindow final : public BaseWindow
{
public:
    BaseButton& CollectButton() const { return *_collectButton; }

    void Init() override;

    /// Opens only once there has been a mission.
    void Open(WindowArgs list = {}) override;

    void Describe(Fields& fields) override;

private:
    void OnMissionCreated(SWATMissionData& mission);
    void OnMissionCompleted();
    void OnMissionRemoved();
    void CloseIfShown();
    void RedrawReward();
    void GetReward();

    Inject<SWATMissionsSystem> _missions{this};

    Text* _title = nullptr;
    Text* _time = nullptr;
    Text* _reward = nullptr;
    BaseButton* _collectButton = nullptr;
    std::vector<SwatProgressItem*> _items;

    std::shared_ptr<SWATMissionData> _currentMission;
};

} // namespace cellblock
