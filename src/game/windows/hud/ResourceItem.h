#pragma once

#include "game/core/GameParamType.h"
#include "game/ui_framework/BaseUIView.h"

namespace cellblock
{

class Text;

/// A count with the icon of its resource.
class ResourceItem final : public BaseUIView
{
public:
    GameParamType Type = GameParamType::None;

    void Redraw(int count);

    void Describe(Fields& fields) override;

private:
    Text* _text = nullptr;
};

} // namespace cellblock
