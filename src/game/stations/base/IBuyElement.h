#pragma once

namespace cellblock
{

/// Something that comes with the purchase of the buy zone above it.
class IBuyElement
{
public:
    virtual ~IBuyElement() = default;

    virtual void Buy() = 0;
    virtual void Block() = 0;
    virtual void Restore() = 0;
};

} // namespace cellblock
