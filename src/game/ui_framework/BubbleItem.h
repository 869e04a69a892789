#pragma once

#include "game/core/GameParamType.h"
#include "game/ui_framework/BaseUIView.h"

namespace cellblock
{

class GameResources;
class Image;
class Text;

/// One slot of a requirement bubble: a resource, and how much of it has been delivered.
class BubbleItem final : public BaseUIView
{
public:
    GameParamType Type() const { return _type; }
    bool IsFree() const { return _type == GameParamType::None; }

    void SetType(GameParamType type);
    void SetCount(int count);
    void Redraw();

    /// Counts one delivery; the last one clears the slot.
    void DecreaseCount();
    void Clear();

    void Describe(Fields& fields) override;

private:
    Inject<GameResources> _resources{this};

    Image* _image = nullptr;
    Text* _text = nullptr;

    GameParamType _type = GameParamType::None;
    int _count = 0;
    int _allCount = 0;
};

} // namespace cellblock
