/*
 * Checks ConnectionSystem with real HTTP requests to a server on loopback, which runs on a thread
 * of its own. Each path of the server stands for one kind of answer, and Check sends one request
 * and collects every answer reported for it. Answers arrive through Poll on the test's thread, so
 * the vector needs no lock.
 */
#include "engine/device/CurlWebRequests.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/ProjectSettings.h"
#include "support/EngineTest.h"

#include <httplib.h>

#include <thread>

namespace cellblock
{

namespace
{

using namespace std::chrono;
using testing::ElementsAre;

/// The real check against a server on loopback.
class ConnectionTest : public EngineTest
{
protected:
    ConnectionTest()
    {
        const auto serve = [this](const char* path, int status, std::string date) {
            _server.Get(path, [status, date](const httplib::Request&, httplib::Response& response) {
                response.status = status;
                if (!date.empty())
                    response.set_header("Date", date);
            });
        };
        serve("/good", 200, "Tue, 05 Mar 2024 13:07:09 GMT");
        serve("/broken", 500, "Tue, 05 Mar 2024 13:07:09 GMT");
        serve("/undated", 200, "");
        serve("/cut", 200, "Tue, 05 Mar 2024 13:07");
        serve("/impossible", 200, "Sat, 31 Feb 2024 13:07:09 GMT");
        // Answers after 1000 ms, twice the 500 ms that the client waits.
        _server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(TIMEOUT * 2); });

        // The port is picked and bound before the thread starts, so the address is known by then;
        // the loop below holds back the first request until the server is listening.
        _address = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();

        _engine.GetContainer().BindInstance<IWebRequests>(_web);
        _engine.GetContainer().BindInstance(_settings);
    }

    // Makes listen_after_bind return. The thread is joined as the members are destroyed, and that
    // join would otherwise never end.
    ~ConnectionTest() override { _server.stop(); }

    std::vector<bool> Check(const std::string& host, bool setTime = true)
    {
        std::vector<bool> answers;
        // Drops the handler of the previous call, which refers to a vector that no longer exists.
        _connection.Connected.Clear();
        _connection.Connected.Add([&answers](bool isConnected) { answers.push_back(isConnected); });
        _settings.Host = host;
        _connection.RunCheckConnection(setTime);
        // Gives up after 5000 polls, at least five seconds and so well past TIMEOUT. The extra
        // Poll after the loop gives a wrongly repeated answer the chance to show up.
        for (int poll = 0; poll < 5000 && answers.empty(); ++poll)
        {
            std::this_thread::sleep_for(1ms);
            _web.Poll();
        }
        _web.Poll();
        return answers;
    }

    static constexpr milliseconds TIMEOUT{500};

    httplib::Server _server;
    std::jthread _thread;
    std::string _address;
    CurlWebRequests _web{TIMEOUT};
    ProjectSettings _settings;
    ConnectionSystem& _connection = Spawn("{}").AddComponent<ConnectionSystem>();
};

TEST_F(ConnectionTest, TakesTheServersTimeAndKeepsItRunning)
{
    EXPECT_THAT(Check(_address + "/good"), ElementsAre(true));
    _connection.Tick(2);
    // The header says 13:07:09, and the tick of two seconds makes it 13:07:11.
    EXPECT_EQ(_connection.ServerTime, sys_days(2024y / March / 5) + 13h + 7min + 11s);
    EXPECT_THAT(Check(_address + "/undated", false), ElementsAre(true));
}

TEST_F(ConnectionTest, ReportsEveryFailureExactlyOnce)
{
    for (const char* path : {"/broken", "/undated", "/cut", "/impossible", "/slow"})
        EXPECT_THAT(Check(_address + path), ElementsAre(false)) << path;
    // These fail without the time being asked for, so a missing date cannot be the reason.
    for (const char* host : {"http://127.0.0.1:1", "file:///etc/hostname", ""})
        EXPECT_THAT(Check(host, false), ElementsAre(false)) << host;
    EXPECT_EQ(_connection.ServerTime, CalendarTime());
}

} // namespace

} // namespace cellblock
