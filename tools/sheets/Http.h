#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cellblock
{

struct HttpAnswer
{
    long Status = 0;
    std::string Body;
};

using FormFields = std::vector<std::pair<std::string_view, std::string>>;

std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);
std::string EncodeForm(const FormFields& fields);

// Both block until the answer is there, and throw if there is none. As they carry secrets, they go over HTTPS unless
// the server is on this machine.
HttpAnswer HttpGet(const std::string& url, const std::string& bearerToken);
HttpAnswer HttpPost(const std::string& url, const FormFields& form);

} // namespace cellblock
