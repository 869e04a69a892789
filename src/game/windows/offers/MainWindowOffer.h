#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "game/core/GameFlag.h"
#include "game/core/GameProgress.h"
#include "game/ui_framework/BaseUIView.h"
#include "game/ui_framework/RewardWindowData.h"
#include "game/windows/offers/AdPlacementConfig.h"

#include <memory>
#include <optional>
#include <vector>

namespace cellblock
{

class AdSystem;
class BaseButton;
class BaseWindow;
class Boost;
class BoostSystem;
class GameFlags;
class GameProgressFactory;
class Image;
class Text;
class WindowsSystem;
struct BalanceConfig;

/// The offer of a boost at the edge of the HUD. Taken, it shows the boost's remaining time; left alone, it slides out
/// and sends the boost back to waiting.
class MainWindowOffer final : public BaseUIView, public IGameProgress
{
public:
    enum class OfferState
    {
        Pause,
        Showing,

        /// The boost is running.
        Opening,
    };

    /// It has slid out and can go back to its pool.
    Event<MainWindowOffer&> OnOfferHided;

    AdPlacement Placement() const { return _placement; }
    OfferState State() const { return _state; }
    BaseButton& GetButton() const { return *_button; }

    void Reinitialize(SceneObject& parent, AdPlacement placement);
    void SimulateClick() { OnPressedButton(); }
    void Hide();
    void Despawn() { OnOfferHided.Raise(*this); }

    /// Shows on the slider how much of the display time is left.
    void OnShowingUpdate();
    void ChangeColor(Color color);

    void Describe(Fields& fields) override;
    void Construct() override;

private:
    /// The flag that records that this kind of boost was the free one; nothing for a kind that is never free.
    std::optional<GameFlag> FreeFlag() const;
    void RestartShowTimer();
    void OnShowingComplete();

    void OnPressedButton();
    void OfferForFree(GameFlag flag);
    bool OpenRewardWindow(float seconds, Action take, bool lockClose);
    void OnWindowClosed(BaseWindow& window);
    void ResumeShowTimer();
    void ShowAd();
    void OnAdCompleted(bool result);
    void OnAdViewed();
    void OnBoostUpdate(Boost& boost);
    void OnBoostFinish(Boost& boost);

    void ShowOffer();
    void ShowFace(OfferState state);
    void StartVisualEffect();
    void DisableVisualEffect();

    Inject<GameProgressFactory> _progresses{this};
    Inject<BalanceConfig> _balance{this};
    Inject<WindowsSystem> _windows{this};
    Inject<BoostSystem> _boosts{this};
    Inject<AdSystem> _adSystem{this};
    Inject<GameFlags> _flags{this};

    BaseButton* _button = nullptr;
    Image* _slider = nullptr;
    Image* _icon = nullptr;
    Text* _state1Text = nullptr;
    RectTransform* _window = nullptr;
    SceneObject* _state1Container = nullptr;
    SceneObject* _state2Container = nullptr;
    SceneObject* _adImage = nullptr;
    std::vector<Image*> _subImages;
    std::vector<AdPlacementConfig> _offerConfigs;
    float _moveIncrement = 300;

    AdPlacement _placement = AdPlacement::None;
    const AdPlacementConfig* _config = nullptr;
    OfferState _state = OfferState::Pause;
    GameProgress* _showProgress = nullptr;
    std::shared_ptr<Boost> _boost;
    float _boostDuration = 0;

    /// The display time stands still while either holds.
    bool _isWindowOpen = false;
    bool _awaitsAd = false;

    Tween _tween;
    Tween _bounceTween;
};

} // namespace cellblock
