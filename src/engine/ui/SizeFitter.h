#pragma once

#include "engine/ui/Layout.h"

namespace cellblock
{

class Text;

/// Gives a rectangle the width or the height that the text on its object asks for.
class SizeFitter final : public Layout
{
public:
    void SetFitWidth(bool fit);

    void Describe(Fields& fields) override;

private:
    void Arrange() override;

    Text* _text = nullptr;
    bool _width = false;
    bool _height = false;
};

} // namespace cellblock
