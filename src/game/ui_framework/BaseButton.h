#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/tween/Tween.h"
#include "game/ui_framework/BaseUIView.h"

#include <array>
#include <string_view>
#include <vector>

namespace cellblock
{

class Button;
class Image;
class Text;
struct ButtonEvents;
struct Sprite;

/// A button that plays a short press feedback, during which it takes no tap, and then runs its one callback. Whenever
/// it is not interactable, the toolkit draws it in the disabled look, on top of its own colours.
class BaseButton : public BaseUIView
{
public:
    BaseButton& SetCallback(Action callback);
    BaseButton& RemoveCallback() { return SetCallback({}); }

    /// Shows or hides the button.
    void SetState(bool active);

    /// False also while the press feedback plays.
    bool Interactable() const;

    /// Also gives the button its own colours for the state, and shows its second text only while it is interactable.
    void SetInteractable(bool interactable);

    /// Leaves the button's own colours and texts as they are.
    void SetInteractableButton(bool interactable);

    /// Gives the button the look of one that is not interactable.
    void SetInteractableColor() { Paint(_unInteractableColors); }

    // A text that the button does not have is skipped.
    void SetText(std::string_view text) { SetText(0, text); }
    void SetText(int element, std::string_view text);
    void SetTextColor(int element, Color color);

    BaseButton& SetSprite(const Sprite* sprite);

    /// A back or front whose colour is all zero keeps the one it has.
    void SetColors(Color image, Color back, Color front1, Color front2);

    /// Until this button is tapped, no other accepts a tap.
    void MakeTutorialButton();

    void OnClick();
    void SimulateClick() { OnClick(); }

    void Describe(Fields& fields) override;
    void OnLoaded() override { Paint(_interactableColors); }
    void Construct() override;

private:
    /// For the back, the first and the second front.
    using Colors = std::array<Color, 3>;

    static constexpr int UNSET_SOUND = -1;

    void Paint(const Colors& colors);
    Text* TextAt(int element) const;
    void PushFeedback();
    void SpringBack();
    void InvokeCallback();

    Inject<ButtonEvents> _events{this};

    Button* _button = nullptr;
    int _clickSound = UNSET_SOUND;
    Image* _image = nullptr;
    std::array<Image*, 3> _layers{};
    Colors _interactableColors;
    Colors _unInteractableColors;
    std::vector<Text*> _texts;

    /// The press feedback plays. The toolkit's flag is left alone meanwhile, or every tap would flash the disabled
    /// look.
    bool _isPushed = false;

    Tween _visibleTween;
    Action _callback;
};

} // namespace cellblock
