/*
 * Declares a window that listens to the loading system and animates its own bar.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "game/ui_framework/BaseWindow.h"

namespace cellblock
{

class Image;
class LoadingSystem;
class Text;

/// Covers the game while it loads.
class LoadingWindow final : public BaseWindow
{
public:
    void UpdateProgress(float value);

    void Describe(Fields& fields) override;
    void Construct() override;

private:
    Inject<LoadingSystem> _loading{this};

    Image* _progress = nullptr;
    Text* _progressText = nullptr;

    // Kept between updates so that the next value can stop a fill still in progress.
    Tween _fillTween;
};

} // namespace cellblock
