/*
 * Shows an icon or a text on a background that is sized or scaled to suit it. Reinitialize undoes
 * what the last use left and hides the bubble, Init makes it visible at full scale, and Show or
 * ShowText then fills it, switching the icon on or off. Backgrounds that were hidden stay hidden
 * until the next Reinitialize.
 */
#include "game/ui_framework/Bubble.h"

#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/GameResources.h"

namespace cellblock
{

namespace
{

constexpr float POP_SCALE = 0.5f;
constexpr float POP_TIME = 0.3f;
constexpr float ONE_LINE_HEIGHT = 12.6f;
constexpr Vec2 TEXT_PADDING{10, 6};

} // namespace

void Bubble::Reinitialize()
{
    // The last owner may have hidden or moved the backgrounds.
    SetActive(_imageBG, true);
    SetActive(_imageBG2, true);
    _textBg->Object().SetLocalPosition({});
    Object().SetActive(false);
}

void Bubble::Init()
{
    Object().SetLocalScale(Vec3(1));
    Object().SetActive(true);
}

void Bubble::UpdatePosition(Vec3 position, Vec3 backgroundPosition)
{
    WorldIndicator::UpdatePosition(position);
    _textBg->Object().SetLocalPosition(backgroundPosition);
}

void Bubble::Show(std::string_view spriteName, bool oneColored)
{
    // If no sprite is found, the bubble stays as it was.
    if (const Sprite* sprite = _gameResources->GetSprite(spriteName))
        Show(*sprite, oneColored);
}

void Bubble::Show(const Sprite& sprite, bool oneColored)
{
    // Res6 and Res7 also lose both backgrounds below, while Res3 and Res5 only share the order's
    // scale and tint.
    const bool isVisitorOrder = sprite.Name == "Res6" || sprite.Name == "Res7";
    const bool isOrder = isVisitorOrder || sprite.Name == "Res3" || sprite.Name == "Res5";

    SetActive(_textContainerImg, true);
    SetActive(_textBg, true);
    _textBg->Object().SetLocalScale(isOrder ? _size : _sizePrisoner);
    _textContainerImg->SetSprite(&sprite);
    // Orders are tinted even without oneColored; TintOf does not list their names, so they take
    // _defaultMaterial. Prisoner1 without oneColored stays WHITE.
    _textContainerImg->SetColor(isOrder || oneColored ? TintOf(sprite.Name) : WHITE);
    if (isVisitorOrder)
        HideBG2();
}

void Bubble::ShowText(std::string_view message)
{
    SetActive(_textContainerImg, false);
    _text->SetText(message);
    SetActive(_textContainer, true);
    _textContainer->Object().SetLocalScale(Vec3(POP_SCALE));
    Tweens().Scale(_textContainer->Object(), Vec3(1), POP_TIME);

    // The new text has to be set before it is measured. With a limit of 75, a preferred width of
    // 40 gives a background of 50 by 12.6; exactly 75 already counts as more than one line.
    Vec2 size{_text->PreferredWidth(), ONE_LINE_HEIGHT};
    const bool isOneLine = size.x < _maxTextWidth;
    _fitter->SetFitWidth(isOneLine);
    if (!isOneLine)
    {
        // The width is fixed before PreferredHeight is read, because the height of wrapped text
        // depends on it. If that gives 20, the background becomes 85 by 26.
        _text->UiRect().SetSize({_maxTextWidth, TEXT_PADDING.y});
        size = {_maxTextWidth, _text->PreferredHeight() + TEXT_PADDING.y};
    }
    _textBg->SetSize({size.x + TEXT_PADDING.x, size.y});
}

void Bubble::HideBG()
{
    SetActive(_imageBG, false);
}

void Bubble::HideBG2()
{
    HideBG();
    SetActive(_imageBG2, false);
}

void Bubble::Describe(Fields& fields)
{
    fields.Required("_textContainer", _textContainer);
    fields.Required("_textBg", _textBg);
    fields.Required("_textContainerImg", _textContainerImg);
    fields.Required("_text", _text);
    fields.Optional("_maxTextWidth", _maxTextWidth);
    fields.Optional("_imageBG", _imageBG);
    fields.Optional("_imageBG2", _imageBG2);
    fields.Optional("_material", _material);
    fields.Optional("_material2", _material2);
    fields.Optional("_defaultMaterial", _defaultMaterial);
    fields.Optional("_size", _size);
    fields.Optional("_sizePrisoner", _sizePrisoner);

    _fitter = _text->Object().GetComponent<SizeFitter>();
    fields.Check(_fitter != nullptr, "_text", "needs a SizeFitter");
}

Color Bubble::TintOf(std::string_view spriteName) const
{
    if (spriteName == "Prisoner1")
        return _material;
    return spriteName == "Prisoner2" || spriteName == "Convicted" ? _material2 : _defaultMaterial;
}

} // namespace cellblock
