#pragma once

#include "game/ui_framework/BaseWindow.h"

namespace cellblock
{

class BaseButton;
class GameSettings;
class ILinkOpener;
class IPreferences;
class PrettyPrint;
class Text;
struct ProjectSettings;

/// The switches for music, sound and notifications, and the links to the store and the legal texts.
class GameSettingsWindow final : public BaseWindow
{
public:
    void Init() override;
    void Open(WindowArgs list = {}) override;
    void UpdateLocalization() override;

    void Describe(Fields& fields) override;

private:
    void OnPressedRate();

    /// Each switch says whether it is on.
    void RedrawSwitches();

    Inject<ProjectSettings> _projectSettings{this};
    Inject<GameSettings> _settings{this};
    Inject<PrettyPrint> _print{this};
    Inject<ILinkOpener> _links{this};
    Inject<IPreferences> _preferences{this};

    Text* _title = nullptr;
    Text* _musicText = nullptr;
    Text* _soundText = nullptr;
    Text* _notificationsText = nullptr;
    Text* _rateGameText = nullptr;
    Text* _purchasesText = nullptr;
    BaseButton* _musicButton = nullptr;
    BaseButton* _soundButton = nullptr;
    BaseButton* _termsButton = nullptr;
    BaseButton* _privacyButton = nullptr;
    BaseButton* _notificationsButton = nullptr;
    BaseButton* _rateUsButton = nullptr;
};

} // namespace cellblock
