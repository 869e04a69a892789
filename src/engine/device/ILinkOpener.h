#pragma once

#include <string>

namespace cellblock
{

/// Shows a web page outside the game.
class ILinkOpener
{
public:
    virtual ~ILinkOpener() = default;

    /// Anything but an http or https address is refused.
    bool Open(const std::string& url)
    {
        return (url.starts_with("https://") || url.starts_with("http://")) && OpenWebPage(url);
    }

private:
    virtual bool OpenWebPage(const std::string& url) = 0;
};

} // namespace cellblock
