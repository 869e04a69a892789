#pragma once

#include "engine/scene/Component.h"

namespace cellblock
{

class Button;
class Image;
class Text;

/// What the stand-in's advertisements are drawn with: a card over the whole game, and a strip for the banner.
class AdCard final : public Component
{
public:
    void Describe(Fields& fields) override;

    Button& CloseButton() const { return *_closeButton; }
    bool IsOpen() const;
    void SetOpen(bool isOpen);
    void SetBannerShown(bool isShown);

    /// Shows how far the wait for the reward has got.
    void ShowWait(float secondsLeft, float fraction);
    void ShowNoWait();

private:
    SceneObject* _card = nullptr;
    SceneObject* _banner = nullptr;
    SceneObject* _wait = nullptr;
    Image* _waitFill = nullptr;
    Text* _status = nullptr;
    Button* _closeButton = nullptr;
    Text* _closeText = nullptr;
};

} // namespace cellblock
