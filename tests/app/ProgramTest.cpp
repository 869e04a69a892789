#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace cellblock
{

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// A shell command that runs beside the test.
class Process
{
public:
    explicit Process(const std::string& command)
    {
        const std::string script = "exec " + command;
        const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
        if (posix_spawnp(&_id, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("cannot start " + command);
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Stop(); }

    /// The exit code; -1 if a signal ended it.
    int Wait()
    {
        if (_id != 0)
            waitpid(std::exchange(_id, 0), &_status, 0);
        return WIFEXITED(_status) ? WEXITSTATUS(_status) : -1;
    }

    int Stop()
    {
        if (_id != 0)
            kill(_id, SIGTERM);
        return Wait();
    }

private:
    pid_t _id = 0;
    int _status = 0;
};

template <class Condition>
bool Eventually(Condition holds)
{
    for (const auto end = std::chrono::steady_clock::now() + 90s; std::chrono::steady_clock::now() < end;)
    {
        if (holds())
            return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

/// Runs the built programs, as a user would, with a folder of their own.
class ProgramTest : public testing::Test
{
protected:
    std::string Command(std::string_view environment, std::string_view program) const
    {
        return fmt::format("env -C '{0}' -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR='{0}' "
                           "XDG_DATA_HOME='{0}' {1} '{2}'/{3} 2>'{0}/errors'",
                           _folder.string(), environment, CELLBLOCK_PROGRAMS_DIR, program);
    }

    std::string Read(const char* file) const
    {
        std::ostringstream text;
        text << std::ifstream(_folder / file, std::ios::binary).rdbuf();
        return text.str();
    }

    TemporaryFolder _temporary;
    const fs::path _folder = _temporary.Path();
};

/// The share of bytes in which two pictures differ.
double Difference(const std::string& a, const std::string& b)
{
    std::size_t changed = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        changed += a[i] != b[i];
    return static_cast<double>(changed) / static_cast<double>(a.size());
}

} // namespace

TEST_F(ProgramTest, BadInputGetsAMessageAndAFailingExit)
{
    fs::copy(CELLBLOCK_CONTENT_DIR, _folder / "broken", fs::copy_options::recursive);
    std::ofstream(_folder / "broken/models/props/bed.json") << R"({"parts": [{"box": "wide"}]})";

    const std::array<const char*, 3> cases[] = {
        {"", "cellblock --fast", "--fast"},
        {"", "cellblock --size 540", "is no size"},
        {"", "cellblock --content nowhere", "no content folder nowhere"},
        {"", "cellblock --data-dir errors/below", "errors/below"},
        {"", "cellblock", "no display"},
        {"SDL_VIDEODRIVER=dummy", "cellblock", "OpenGL ES 3 is not available"},
        {"SDL_VIDEODRIVER=offscreen", "cellblock --content broken", "models/props/bed.json: parts[0].box"},
    };
    for (const auto& [environment, program, message] : cases)
    {
        EXPECT_GT(Process(Command(environment, program)).Wait(), 0) << program;
        EXPECT_THAT(Read("errors"), testing::HasSubstr(message));
    }
}

TEST_F(ProgramTest, TheLevelIsDrawnToAPictureWithoutADisplay)
{
    ASSERT_EQ(Process(Command("", "cellblock-preview level/level1 level.png --at 3.5 0 3")).Wait(), 0)
        << Read("errors");
    EXPECT_THAT(Read("level.png"), testing::StartsWith("\x89PNG"));
    EXPECT_GT(Read("level.png").size(), 100'000u) << "a blank picture is far smaller";
}

TEST_F(ProgramTest, ADragInTheWindowWalksThePlayer)
{
    const Process server(
        fmt::format("Xvfb -displayfd 1 -screen 0 360x780x24 -fbdir '{0}' >'{0}/display'", _folder.string()));
    ASSERT_TRUE(Eventually([this] { return Read("display").ends_with('\n'); }));
    const std::string display = fmt::format("DISPLAY=:{}", std::stoi(Read("display")));
    const auto screen = [this] { return Read("Xvfb_screen0"); };
    const auto mouse = [&](const char* actions) {
        return Process(fmt::format("env {} xdotool {}", display, actions)).Wait();
    };

    // The first save tells that play has begun. The tutorial's camera moves are over once the picture stands.
    Process game(Command(display, "cellblock --size 360x780"));
    ASSERT_TRUE(Eventually([this] { return Read("cellblock/preferences.json").find("snapshot") != std::string::npos; }))
        << Read("errors");
    std::string before;
    ASSERT_TRUE(Eventually([&] {
        before = screen();
        std::this_thread::sleep_for(4s);
        return Difference(before, screen()) < 0.05;
    }));

    // The camera follows the player, so the whole floor shifts when he walks, and stays shifted.
    ASSERT_EQ(mouse("mousemove 180 560 mousedown 1 sleep 0.2 mousemove 260 560 sleep 1 mouseup 1 sleep 1"), 0);
    EXPECT_GT(Difference(before, screen()), 0.2);

    EXPECT_EQ(game.Stop(), 0);
    EXPECT_EQ(Read("errors"), "");
}

} // namespace cellblock
