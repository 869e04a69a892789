/*
 * Runs GET requests side by side on one curl multi handle without blocking the caller. Get adds a
 * transfer, Poll moves the transfers on, and Finish takes out each one that has ended and calls
 * its callback. Callbacks therefore run inside Poll, and nothing arrives unless it is called
 * regularly.
 */
#include "engine/device/CurlWebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace cellblock
{

namespace
{

std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*)
{
    // Curl takes any other count as a write error and aborts the transfer.
    return size * count;
}

WebResponse ReadResponse(CURL* handle)
{
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

    WebResponse response{static_cast<int>(status)};
    // The -1 selects the last request made on the handle.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle, CURLH_HEADER, -1, header));)
    {
        std::string name = header->name;
        // Names are lowercased so that lookups do not depend on the server's spelling. A repeated
        // header keeps its last value.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        response.Headers[name] = header->value;
    }
    return response;
}

} // namespace

struct CurlWebRequests::Transfer
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Handle{curl_easy_init(), &curl_easy_cleanup};
    Callback<const WebResponse&> Done;
};

CurlWebRequests::CurlWebRequests(std::chrono::milliseconds timeout)
    : _timeout(timeout), _multi(nullptr, [](void* multi) { curl_multi_cleanup(multi); })
{
}

CurlWebRequests::~CurlWebRequests()
{
    // Easy handles have to leave the multi handle before either is cleaned up. Callbacks still
    // waiting are dropped uncalled.
    for (const auto& transfer : _transfers)
        curl_multi_remove_handle(_multi.get(), transfer->Handle.get());
}

void CurlWebRequests::Get(const std::string& url, Callback<const WebResponse&> done)
{
    Transfer& transfer = *_transfers.emplace_back(std::make_unique<Transfer>());
    transfer.Done = std::move(done);
    if (!_multi)
        _multi.reset(curl_multi_init());

    CURL* handle = transfer.Handle.get();
    // Curl copies the string, so `url` need not outlive this call.
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(_timeout.count()));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &DiscardBody);
    curl_multi_add_handle(_multi.get(), handle);
}

void CurlWebRequests::Poll()
{
    if (_transfers.empty())
        return;

    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    // Removing the handle invalidates the message, so both of its values are read before Finish
    // runs.
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count))
        Finish(message->easy_handle, message->data.result == CURLE_OK);
}

void CurlWebRequests::Finish(void* handle, bool wasAnswered)
{
    const auto found = std::ranges::find(_transfers, handle, [](const auto& other) { return other->Handle.get(); });
    // The transfer leaves the list before its callback runs, so the callback may call Get. This
    // pointer keeps the handle alive for ReadResponse.
    const std::unique_ptr<Transfer> transfer = std::move(*found);
    _transfers.erase(found);
    curl_multi_remove_handle(_multi.get(), handle);
    transfer->Done(wasAnswered ? ReadResponse(handle) : WebResponse());
}

} // namespace cellblock
