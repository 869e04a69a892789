/*
 * Declares a notice whose buttons either open a link or ask the windows system to close it.
 */
#pragma once

#include "game/ui_framework/BaseWindow.h"

namespace cellblock
{

class BaseButton;
class ILinkOpener;
class PrettyPrint;
class Text;
class WindowsSystem;
struct ProjectSettings;

/// The notice of the terms and the privacy policy.
class PrivacyPolicyWindow final : public BaseWindow
{
public:
    void Init() override;
    void UpdateLocalization() override;

    void Describe(Fields& fields) override;

private:
    Inject<ProjectSettings> _projectSettings{this};
    Inject<WindowsSystem> _windows{this};
    Inject<PrettyPrint> _print{this};
    Inject<ILinkOpener> _links{this};

    // These stay null until Describe fills them; Init and UpdateLocalization use them without a
    // test.
    Text* _title = nullptr;
    Text* _text = nullptr;
    BaseButton* _continueButton = nullptr;
    BaseButton* _termsButton = nullptr;
    BaseButton* _privacyButton = nullptr;
};

} // namespace cellblock
