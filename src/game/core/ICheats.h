#pragma once

namespace cellblock
{

/// The cheats that can be reached without a keyboard. They act only when DevBuild is set.
class ICheats
{
public:
    virtual ~ICheats() = default;

    virtual void AddSoft() = 0;
};

} // namespace cellblock
