#pragma once

#include "engine/base/Callback.h"

#include <map>
#include <string>

namespace cellblock
{

struct WebResponse
{
    /// 0 if no answer came.
    int Status = 0;

    /// By their names in lower case.
    std::map<std::string, std::string> Headers;

    bool IsSuccess() const { return Status >= 200 && Status < 400; }
};

/// Web requests that do not hold up the frame.
class IWebRequests
{
public:
    virtual ~IWebRequests() = default;

    /// `done` is called exactly once, from a later Poll.
    virtual void Get(const std::string& url, Callback<const WebResponse&> done) = 0;

    /// Delivers the answers that have arrived.
    virtual void Poll() = 0;
};

} // namespace cellblock
