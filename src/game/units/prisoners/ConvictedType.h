#pragma once

namespace cellblock
{

/// A convict's verdict.
enum class ConvictedType
{
    None,
    Convicted,
    Justified,
};

} // namespace cellblock
