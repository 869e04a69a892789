#pragma once

#include "game/ui_framework/BaseUIAnimation.h"

namespace cellblock
{

/// Grows a window's panel as it opens and shrinks it as it closes.
class ScaleGuiAnim final : public BaseUIAnimation
{
public:
    /// Takes over everything but the target, if there is a source.
    ScaleGuiAnim& CopyFrom(const ScaleGuiAnim* source);

    void PlayOpenAnimation(RectTransform* rect, Action completed) override;
    void PlayCloseAnimation(RectTransform* rect, Action completed) override;
    void Describe(Fields& fields) override;

private:
    float _showStartScale = 0.5f;
    float _hideEndScale = 0.7f;
};

} // namespace cellblock
