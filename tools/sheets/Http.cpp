/*
 * Sends blocking GET and POST requests through libcurl and encodes the text that goes into them.
 * HttpGet and HttpPost each set up a handle of their own with what is special to them, then hand
 * it to Perform, which adds the common options, runs the transfer and collects status and body. No
 * state outlives a call.
 */
#include "sheets/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace cellblock
{

namespace
{

constexpr long TIMEOUT_SECONDS = 60;

using Request = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

bool IsOnThisMachine(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
    const CurlText held(host, curl_free);
    return host && (std::string_view(host) == "127.0.0.1" || std::string_view(host) == "localhost");
}

// libcurl may call this several times for one body, and aborts the transfer if the returned count
// differs from what it passed.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

HttpAnswer Perform(const Request& request, const std::string& url)
{
    HttpAnswer answer;
    const bool isLocal = IsOnThisMachine(url);
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, isLocal ? "http,https" : "https");
    curl_easy_setopt(request.get(), CURLOPT_PROXY, isLocal ? "" : nullptr);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &answer.Body);

    if (const CURLcode result = curl_easy_perform(request.get()); result != CURLE_OK)
        throw std::runtime_error(fmt::format("{}: {}", url, curl_easy_strerror(result)));
    // Only a failed transfer throws. An answer such as 404 is returned like any other, so callers
    // must look at Status.
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &answer.Status);
    return answer;
}

} // namespace

// Turns "a b" into "a%20b". The copy supplies the terminating null that a string_view may lack, as
// length 0 makes libcurl measure the text itself.
std::string UrlEncode(std::string_view text)
{
    const std::string whole(text);
    return CurlText(curl_easy_escape(nullptr, whole.c_str(), 0), curl_free).get();
}

std::string UrlDecode(std::string_view text)
{
    const std::string whole(text);
    return CurlText(curl_easy_unescape(nullptr, whole.c_str(), 0, nullptr), curl_free).get();
}

// Gives "a=x%20y&b=1" for the fields a = "x y" and b = "1". Names are not encoded, so they must
// already be fit for a URL.
std::string EncodeForm(const FormFields& fields)
{
    std::string form;
    for (const auto& [name, value] : fields)
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", name, UrlEncode(value));
    return form;
}

HttpAnswer HttpGet(const std::string& url, const std::string& bearerToken)
{
    const Request request(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(request.get(), CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
    curl_easy_setopt(request.get(), CURLOPT_XOAUTH2_BEARER, bearerToken.c_str());
    curl_easy_setopt(request.get(), CURLOPT_USERAGENT, "Cellblock");
    return Perform(request, url);
}

HttpAnswer HttpPost(const std::string& url, const FormFields& form)
{
    const Request request(curl_easy_init(), curl_easy_cleanup);
    // The option that copies is needed here, as the encoded form is a temporary that is gone after
    // this statement. Setting it also makes the request a POST.
    curl_easy_setopt(request.get(), CURLOPT_COPYPOSTFIELDS, EncodeForm(form).c_str());
    return Perform(request, url);
}

} // namespace cellblock
