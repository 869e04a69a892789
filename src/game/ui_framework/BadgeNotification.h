#pragma once

#include "engine/scene/Component.h"

namespace cellblock
{

enum class BadgeNotificationType
{
    None,
};

/// A count on a button of the HUD. No kind of badge has anything to count, so redrawing one hides it.
class BadgeNotification final : public Component
{
public:
    BadgeNotificationType Type() const { return _type; }
    int GetCount() const { return 0; }
    void Hide();
    void Redraw() { Hide(); }

    void Describe(Fields& fields) override;

private:
    BadgeNotificationType _type = BadgeNotificationType::None;
};

} // namespace cellblock
