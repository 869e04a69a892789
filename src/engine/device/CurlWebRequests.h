#pragma once

#include "engine/device/IWebRequests.h"

#include <chrono>
#include <memory>
#include <vector>

namespace cellblock
{

/// Web requests over http and https, through libcurl.
class CurlWebRequests final : public IWebRequests
{
public:
    explicit CurlWebRequests(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~CurlWebRequests() override;

    void Get(const std::string& url, Callback<const WebResponse&> done) override;
    void Poll() override;

private:
    struct Transfer;

    void Finish(void* handle, bool wasAnswered);

    std::chrono::milliseconds _timeout;

    /// Made for the first request, so that a game that makes none does not start the library.
    std::unique_ptr<void, void (*)(void*)> _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace cellblock
