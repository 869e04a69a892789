#pragma once

#include "game/ui_framework/BaseFx.h"

#include <string_view>

namespace cellblock
{

class Text;

/// An effect that shows a text.
class TextFx final : public BaseFx
{
public:
    using BaseFx::Init;
    TextFx& Init(std::string_view text);

    void Describe(Fields& fields) override;

private:
    Text* _tmp = nullptr;
};

} // namespace cellblock
