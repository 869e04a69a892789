#pragma once

#include "engine/base/Callback.h"
#include "engine/tween/Tween.h"
#include "game/ui_framework/WorldIndicator.h"

#include <string_view>

namespace cellblock
{

class Text;

/// The amount that pops up over the player, and the panel that tells which rank a locked station needs. It shows one of
/// the two at a time.
class MoneyAdd final : public WorldIndicator
{
public:
    void Reinitialize() { Hide(); }
    void Init() override;
    void Show();
    void Hide();

    void ShowMoneyCount(std::string_view text);

    void SetNeedLevel(int level);

    /// Returns the action that closes the panel.
    Action OpenPanel();

    void Describe(Fields& fields) override;

private:
    void ClosePanel();

    Text* _moneyText = nullptr;
    SceneObject* _keepPlayingObject = nullptr;
    Text* _keepPlayingText = nullptr;
    Text* _needLevelText = nullptr;

    Tween _tween;
};

} // namespace cellblock
