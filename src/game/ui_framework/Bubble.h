#pragma once

#include "engine/base/Color.h"
#include "game/ui_framework/WorldIndicator.h"

#include <string_view>

namespace cellblock
{

class GameResources;
class Image;
class RectTransform;
class SizeFitter;
class Text;
struct Sprite;

/// A speech bubble with an icon or a text.
class Bubble final : public WorldIndicator
{
public:
    void Reinitialize();
    void Init() override;

    /// The background's position is measured from the bubble's, in the canvas's plane.
    void UpdatePosition(Vec3 position, Vec3 backgroundPosition);

    /// With `oneColored`, the icons of the prisoners' kinds are tinted.
    void Show(std::string_view spriteName, bool oneColored);
    void Show(const Sprite& sprite, bool oneColored);
    void ShowText(std::string_view message);

    /// Hides the first background, or both.
    void HideBG();
    void HideBG2();

    void Describe(Fields& fields) override;

private:
    Color TintOf(std::string_view spriteName) const;

    Inject<GameResources> _gameResources{this};

    RectTransform* _textContainer = nullptr;
    RectTransform* _textBg = nullptr;
    Image* _textContainerImg = nullptr;
    Text* _text = nullptr;
    SizeFitter* _fitter = nullptr;
    float _maxTextWidth = 75;
    Image* _imageBG = nullptr;
    Image* _imageBG2 = nullptr;
    Color _material;
    Color _material2;
    Color _defaultMaterial;
    Vec3 _size{0.03f};
    Vec3 _sizePrisoner{0.02f};
};

} // namespace cellblock
