#pragma once

#include "engine/ui/Graphic.h"

#include <vector>

namespace cellblock
{

struct Sprite;

enum class FillMethod
{
    /// From the left.
    Horizontal,

    /// Clockwise from the top.
    Radial,
};

/// A sprite, fitted into the rectangle with its proportions kept, or else a rounded rectangle.
class Image final : public Graphic
{
public:
    const Sprite* GetSprite() const { return _sprite; }

    /// An image that is given no sprite here draws nothing.
    void SetSprite(const Sprite* sprite);

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    Tween FillTo(float amount, float duration);

    /// Above 0, only a band this wide along the rounded rectangle's edge is drawn.
    void SetStroke(float width) { _stroke = width; }

    void Draw(UiMesh& mesh) const override;
    bool TakesPointer() const override { return _blocksPointer; }
    void Describe(Fields& fields) override;

private:
    void DrawSprite(UiMesh& mesh) const;
    void DrawShape(UiMesh& mesh) const;
    float Sweep() const { return _fill == FillMethod::Radial ? _fillAmount : 1; }

    const Sprite* _sprite = nullptr;
    bool _isShape = true;
    bool _blocksPointer = false;
    FillMethod _fill = FillMethod::Horizontal;
    float _fillAmount = 1;

    float _radius = 0;
    float _stroke = 0;
    float _blur = 0;

    /// The colours at the top and at the bottom, which the image's own colour tints.
    std::vector<Color> _gradient{WHITE, WHITE};
    float _border = 0;
    Color _borderColor;
    float _lip = 0;
    Color _lipColor;
    float _gloss = 0;
    float _shadow = 0;
};

} // namespace cellblock
