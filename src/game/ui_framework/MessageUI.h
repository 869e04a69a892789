#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "game/ui_framework/BaseUIView.h"

#include <string_view>

namespace cellblock
{

class Animation;
class Image;
class Text;

/// A toast: a line of text that rises from the middle of the screen and fades.
class MessageUI final : public BaseUIView
{
public:
    Event<MessageUI&> OnFinished;

    void Reinitialize(SceneObject& parent, std::string_view text);

    /// Holds it still at a height from the middle of the screen, until it is sent off.
    void Stay(float y);

    /// Sends it off early.
    void Hide();
    void Move(float y);

    void Describe(Fields& fields) override;

private:
    void OnCompleted();

    Text* _text = nullptr;
    Image* _back = nullptr;
    Animation* _animation = nullptr;
    Color _defaultBackColor;
    Color _defaultTextColor;

    Tween _moveTween;
    Tween _visibleTween;
};

} // namespace cellblock
