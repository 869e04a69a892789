#pragma once

#include <string>

namespace cellblock
{

/// Listens on this machine for the browser, which the authorisation page sends back with a code.
class RedirectListener
{
public:
    RedirectListener();
    RedirectListener(const RedirectListener&) = delete;
    RedirectListener& operator=(const RedirectListener&) = delete;
    ~RedirectListener();

    std::string Address() const;

    /// Waits for the request that carries `state`; any other is turned away. Throws if access was refused.
    std::string AwaitCode(const std::string& state) const;

private:
    int _socket;
    int _port = 0;
};

} // namespace cellblock
