/*
 * Runs a tiny HTTP server on the loopback interface that receives the outcome of an authorisation
 * in the browser. The constructor opens the socket, Address gives the URL to redirect to, and
 * AwaitCode then serves one connection after another until one carries the expected state. Each
 * connection is read, checked, answered and closed before the next is accepted.
 */
#include "sheets/RedirectListener.h"

#include "game/core/Strings.h"
#include "sheets/Http.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <stdexcept>
#include <unistd.h>

namespace cellblock
{

namespace
{

// Limits each wait for a connection, not the whole of AwaitCode: a request that is turned away
// starts the five minutes anew.
constexpr timeval CONSENT_TIMEOUT{300, 0};
// Keeps a connection that sends nothing from blocking the ones behind it.
constexpr timeval REQUEST_TIMEOUT{2, 0};

// Returns "GET /?state=x&code=y" for a request that starts with that and " HTTP/1.1". Reading ends
// at the blank line after the headers, or with what has come so far on a hang-up, an error, a
// timeout or a full buffer.
std::string ReadRequestLine(int connection)
{
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &REQUEST_TIMEOUT, sizeof(REQUEST_TIMEOUT));
    std::array<char, 8192> buffer{};
    std::string_view request;
    while (request.find("\r\n\r\n") == std::string_view::npos)
    {
        const ssize_t count = recv(connection, buffer.data() + request.size(), buffer.size() - request.size(), 0);
        if (count <= 0)
            break;
        request = {buffer.data(), request.size() + static_cast<std::size_t>(count)};
    }
    return std::string(request.substr(0, request.find(" HTTP/")));
}

// Gives "y" for the name "code" in "GET /?state=x&code=y HTTP/1.1" once its end is cut off. An
// absent value and an empty one both come back empty.
std::string QueryValue(std::string_view requestLine, std::string_view name)
{
    for (const std::string_view pair : Split(requestLine.substr(requestLine.find('?') + 1), '&'))
    {
        if (pair.starts_with(fmt::format("{}=", name)))
            return UrlDecode(pair.substr(name.size() + 1));
    }
    return {};
}

// Also closes the connection, which must not be used afterwards. MSG_NOSIGNAL keeps a browser that
// has hung up from ending the process with SIGPIPE.
void Answer(int connection, std::string_view status, std::string_view text)
{
    const std::string answer =
        fmt::format("HTTP/1.1 {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    status, text.size(), text);
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
}

} // namespace

RedirectListener::RedirectListener() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port stays 0, so the system picks a free one, which getsockname then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, 4) != 0 || getsockname(_socket, generic, &size) != 0)
    {
        // The destructor does not run for a constructor that throws.
        close(_socket);
        throw std::runtime_error("Cannot listen for the browser's answer");
    }
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &CONSENT_TIMEOUT, sizeof(CONSENT_TIMEOUT));
    _port = ntohs(address.sin_port);
}

RedirectListener::~RedirectListener()
{
    close(_socket);
}

std::string RedirectListener::Address() const
{
    return fmt::format("http://127.0.0.1:{}/", _port);
}

// The state is checked before anything else, so a stray request, say for an icon, does not end the
// wait. A request with the right state but no code means refusal. A negative result from accept,
// as after the timeout, ends the loop.
std::string RedirectListener::AwaitCode(const std::string& state) const
{
    for (int connection = 0; (connection = accept(_socket, nullptr, nullptr)) >= 0;)
    {
        const std::string request = ReadRequestLine(connection);
        if (QueryValue(request, "state") != state)
        {
            Answer(connection, "404 Not Found", "");
            continue;
        }

        Answer(connection, "200 OK", "You can close this page.");
        if (std::string code = QueryValue(request, "code"); !code.empty())
            return code;
        throw std::runtime_error("Access to the spreadsheets was refused");
    }
    throw std::runtime_error("Access to the spreadsheets was not granted in time");
}

} // namespace cellblock
