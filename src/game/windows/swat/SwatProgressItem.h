#pragma once

#include "game/core/GameParamType.h"
#include "game/ui_framework/BaseUIView.h"

#include <memory>

namespace cellblock
{

class GameResources;
class Image;
class Text;
struct RequireProgressItem;

/// One resource of a SWAT mission, with a bar of what has been delivered.
class SwatProgressItem final : public BaseUIView
{
public:
    /// `None` while it shows nothing.
    GameParamType Type() const;

    void SetData(std::shared_ptr<RequireProgressItem> data);
    void Redraw();
    void Clear();

    /// Counts a delivery by itself, and lets go of the requirement after the last.
    void DecreaseCount();

    void Describe(Fields& fields) override;

private:
    Inject<GameResources> _resources{this};

    Image* _icon = nullptr;
    Text* _progressText = nullptr;
    Image* _progressBar = nullptr;

    std::shared_ptr<RequireProgressItem> _data;
    int _count = 0;
};

} // namespace cellblock
