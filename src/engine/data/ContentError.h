#pragma once

#include <stdexcept>

namespace cellblock
{

/// Something is wrong with the content. The message names the file and the place in it.
class ContentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace cellblock
