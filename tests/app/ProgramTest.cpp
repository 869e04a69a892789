#include "engine/device/FileHandle.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <regex>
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

    void Signal(int signal)
    {
        if (_id != 0)
            kill(_id, signal);
    }

    int Stop(int signal = SIGTERM)
    {
        Signal(signal);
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
                           "XDG_DATA_HOME='{0}' XDG_CACHE_HOME='{0}' {1} '{2}'/{3} 2>'{0}/errors'",
                           _folder.string(), environment, CELLBLOCK_PROGRAMS_DIR, program);
    }

    std::string Read(const char* file) const
    {
        std::ostringstream text;
        text << std::ifstream(_folder / file, std::ios::binary).rdbuf();
        return text.str();
    }

    /// Starts an X server of the test's own, and gives the DISPLAY setting for it.
    std::string StartDisplay()
    {
        _server.emplace(
            fmt::format("Xvfb -displayfd 1 -screen 0 360x780x24 -fbdir '{0}' >'{0}/display'", _folder.string()));
        if (!Eventually([this] { return Read("display").ends_with('\n'); }))
            throw std::runtime_error("Xvfb does not start");
        return fmt::format("DISPLAY=:{}", std::stoi(Read("display")));
    }

    /// Waits for a message box of the game, and closes it with its button. Its title is no plain text, which
    /// xdotool's search by name cannot read, so each window's name is asked for. The game's own window has the same
    /// name: call it once that has gone.
    bool CloseMessageBox(const std::string& display) const
    {
        std::ofstream(_folder / "close-box") << "for window in $(xdotool search --class ''); do\n"
                                                "  [ \"$(xdotool getwindowname \"$window\")\" = Cellblock ] && exec "
                                                "xdotool windowfocus \"$window\" key Return\n"
                                                "done\n"
                                                "exit 1\n";
        return Eventually([&] {
            return Process(fmt::format("env {} sh '{}'", display, (_folder / "close-box").string())).Wait() == 0;
        });
    }

    TemporaryFolder _temporary;
    const fs::path _folder = _temporary.Path();
    std::optional<Process> _server;
};

/// The share of bytes in which two pictures differ.
double Difference(const std::string& a, const std::string& b)
{
    std::size_t changed = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        changed += a[i] != b[i];
    return static_cast<double>(changed) / static_cast<double>(a.size());
}

/// The soft money in a saved game, or -1 if there is none.
float SavedMoney(const std::string& preferences)
{
    static const std::regex SOFT(R"(Type\\+":1,\\+"Value\\+":([0-9.]+))");
    std::smatch found;
    return std::regex_search(preferences, found, SOFT) ? std::stof(found[1]) : -1;
}

/// Whether the saved game has passed a checkpoint of the tutorial, from which on it is kept.
bool HasCheckpoint(const std::string& preferences)
{
    static const std::regex FLAGS(R"(Flags\\+":\[([0-9,]*)\])");
    std::smatch found;
    if (!std::regex_search(preferences, found, FLAGS))
        return false;
    std::istringstream flags(found[1]);
    for (std::string flag; std::getline(flags, flag, ',');)
    {
        if (const int value = std::stoi(flag); value == 1 || (value >= 23 && value <= 36))
            return true;
    }
    return false;
}

} // namespace

TEST_F(ProgramTest, BadInputGetsAMessageAndAFailingExit)
{
    fs::copy(CELLBLOCK_CONTENT_DIR, _folder / "broken", fs::copy_options::recursive);
    std::ofstream(_folder / "broken/models/props/bed.json") << R"({"parts": [{"box": "wide"}]})";
    fs::create_directory(_folder / "empty");
    const std::string folder = _folder.string();

    // A usage error ends with 2 and the usage line; any other failure with 1. Files and folders go by their whole path.
    struct Case
    {
        std::string Environment;
        std::string Program;
        int Status;
        std::string Message;
    };
    const Case cases[] = {
        {"", "cellblock --fast", 2, "--fast"},
        {"", "cellblock --size 540", 2, "is no size"},
        {"", "cellblock --size 100x100", 2, "\"100x100\" is no size: expected WxH, from 180x240 to 8192x8192"},
        {"", "cellblock --size nanxinf", 2, "is no size"},
        {"", "cellblock --size 99999999999x780", 2, "is no size"},
        {"", "cellblock --size -360x780", 2, "is no size"},
        {"", "cellblock --dev=nan", 2, "--dev"},
        {"", "cellblock --dev=2", 2, "--dev is a flag, which takes no value"},
        {"", "cellblock --version extra", 2, "extra"},
        {"", "cellblock --version --dev", 2, "--version takes nothing else"},
        {"", "cellblock --content nowhere", 2, "no content folder " + folder + "/nowhere"},
        {"", "cellblock --content ''", 2, "an empty path"},
        {"", "cellblock --data-dir ''", 2, "an empty path"},
        {"", "cellblock --data-dir errors/below", 1, folder + "/errors/below"},
        {"", "cellblock", 1, "no display"},
        {"SDL_VIDEODRIVER=dummy", "cellblock", 1, "OpenGL ES 3 is not available"},
        {"SDL_VIDEODRIVER=offscreen", "cellblock --content broken", 1,
         folder + "/broken/models/props/bed.json: parts[0].box"},
        {"SDL_VIDEODRIVER=offscreen", "cellblock --content empty", 1,
         folder + "/empty/settings.json: the file is missing or cannot be read"},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(Process(Command(test.Environment, test.Program)).Wait(), test.Status) << test.Program;
        EXPECT_THAT(Read("errors"), testing::HasSubstr(test.Message));
        if (test.Status == 2)
        {
            EXPECT_THAT(Read("errors"), testing::HasSubstr("Usage: cellblock [OPTIONS]"));
        }
    }
}

TEST_F(ProgramTest, ARefusalBeforePlayIsShownInAMessageBoxAsWellAsOnStandardError)
{
    fs::copy(CELLBLOCK_CONTENT_DIR, _folder / "broken", fs::copy_options::recursive);
    std::ofstream(_folder / "broken/models/props/bed.json") << R"({"parts": [{"box": "wide"}]})";
    fs::create_directories(_folder / "unreadable/preferences.json");
    fs::create_directories(_folder / "taken");
    FileHandle lock(_folder / "taken/lock", O_RDWR | O_CREAT);
    ASSERT_TRUE(lock.TryLock());
    const std::string display = StartDisplay();

    const std::pair<std::string, std::string> cases[] = {
        {"--data-dir unreadable", "preferences.json cannot be read: it is a folder"},
        {"--data-dir taken", "another copy of the game is using " + (_folder / "taken").string()},
        {"--content broken", "broken/models/props/bed.json: parts[0].box"},
    };
    for (const auto& [options, message] : cases)
    {
        // The message goes to standard error first, once the game's window has gone, and stays up in its box.
        Process game(Command(display, "cellblock --size 360x780 " + options));
        EXPECT_TRUE(Eventually([&] { return Read("errors").find(message) != std::string::npos; })) << Read("errors");
        std::this_thread::sleep_for(1s);
        EXPECT_TRUE(CloseMessageBox(display)) << options;
        EXPECT_EQ(game.Wait(), 1) << options;
    }
}

TEST_F(ProgramTest, WithoutAnyHomeTheGameSaysWhichSettingIsMissing)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can run the game as an account that the password database does not know";
    EXPECT_EQ(
        Process(Command("HOME= XDG_DATA_HOME= setpriv --reuid=54321 --regid=54321 --clear-groups", "cellblock")).Wait(),
        1);
    EXPECT_THAT(Read("errors"), testing::HasSubstr("neither HOME nor XDG_DATA_HOME is set"));
}

TEST_F(ProgramTest, ClosingWhileSavingFailsSaysThatTheLastMomentsAreLost)
{
    const std::string display = StartDisplay();
    Process game(Command(display, "cellblock --dev --size 360x780"));
    ASSERT_TRUE(Eventually([this] { return Read("cellblock/preferences.json").find("snapshot") != std::string::npos; }))
        << Read("errors");

    // A folder where the next save is written makes every save fail; the developer's S brings money to be saved.
    fs::create_directory(_folder / "cellblock/preferences.next.json");
    ASSERT_EQ(Process(fmt::format("env {} xdotool mousemove 180 400 key s", display)).Wait(), 0);
    ASSERT_TRUE(Eventually([this] { return Read("errors").find("cannot be saved") != std::string::npos; }));
    game.Signal(SIGTERM);
    const std::string lost = "cellblock: The last moments of play could not be saved: a folder stands where its file "
                             "should be";
    EXPECT_TRUE(Eventually([&] { return Read("errors").find(lost) != std::string::npos; })) << Read("errors");
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(CloseMessageBox(display));
    EXPECT_EQ(game.Wait(), 1);
}

TEST_F(ProgramTest, OnlyContentOtherThanTheShippedIsCheckedAtStartAndOnceForEachVersion)
{
    const fs::path marks = _folder / "cellblock/checked-content";
    const auto marked = [&] {
        std::error_code none;
        return std::distance(fs::directory_iterator(marks, none), fs::directory_iterator());
    };
    const auto play = [&] { return Process(Command("", "cellblock-autoplay --content mod --minutes 0.05")).Wait(); };
    fs::copy(CELLBLOCK_CONTENT_DIR, _folder / "mod", fs::copy_options::recursive);
    const fs::path counter = _folder / "mod/templates/stations/visitor_counter.json";
    std::ostringstream text;
    text << std::ifstream(counter).rdbuf();
    const std::string right = text.str();

    // A copy of the shipped content is the shipped content.
    EXPECT_EQ(play(), 0);
    EXPECT_EQ(marked(), 0);

    // What only the check finds is refused at every start.
    std::string wrong = right;
    wrong.replace(wrong.find(R"("Chair", "position": [0.37,)"), 27, R"("Chair", "position": [5,)");
    std::ofstream(counter) << wrong;
    for (int start = 0; start < 2; ++start)
    {
        EXPECT_EQ(play(), 1);
        EXPECT_THAT(Read("errors"), testing::HasSubstr("inside the counter's zone"));
        EXPECT_EQ(marked(), 0);
    }

    std::ofstream(counter) << right << "\n";
    EXPECT_EQ(play(), 0);
    EXPECT_EQ(marked(), 1);
    EXPECT_EQ(play(), 0);
    EXPECT_EQ(marked(), 1);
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

TEST_F(ProgramTest, MoneyGivenAMomentBeforeClosingIsThereAfterARestart)
{
    const Process server(
        fmt::format("Xvfb -displayfd 1 -screen 0 360x780x24 -fbdir '{0}' >'{0}/display'", _folder.string()));
    ASSERT_TRUE(Eventually([this] { return Read("display").ends_with('\n'); }));
    const std::string display = fmt::format("DISPLAY=:{}", std::stoi(Read("display")));
    const auto keys = [&](const char* actions) {
        return Process(fmt::format("env {} xdotool mousemove 180 400 {}", display, actions)).Wait();
    };
    const auto saved = [this] { return Read("cellblock/preferences.json"); };

    // The developer's N skips the tutorial's steps up to its first checkpoint, from which on the game is kept.
    std::optional<Process> game(std::in_place, Command(display, "cellblock --dev --size 360x780"));
    ASSERT_TRUE(Eventually([&] { return saved().find("snapshot") != std::string::npos; })) << Read("errors");
    ASSERT_TRUE(Eventually([&] {
        keys("key n");
        std::this_thread::sleep_for(1s);
        return HasCheckpoint(saved());
    }));
    const float before = SavedMoney(saved());
    ASSERT_GE(before, 0);

    // The autosave comes every 3 s, so the money of a moment ago is kept only by the save on closing, which a hang-up
    // of the terminal that started the game makes as well.
    ASSERT_EQ(keys("key s sleep 0.3"), 0);
    EXPECT_EQ(game->Stop(SIGHUP), 0);
    EXPECT_EQ(SavedMoney(saved()), before + 100'000);

    // Started again, it loads the game and saves it in turn, as it closes.
    const auto closed = fs::last_write_time(_folder / "cellblock/preferences.json");
    game.emplace(Command(display, "cellblock --size 360x780"));
    // A save renames the file away a moment before the new one takes its place.
    ASSERT_TRUE(Eventually([&] {
        std::error_code renamed;
        return fs::last_write_time(_folder / "cellblock/preferences.json", renamed) != closed && !renamed;
    }));
    EXPECT_EQ(game->Stop(), 0);
    EXPECT_EQ(SavedMoney(saved()), before + 100'000);
    EXPECT_EQ(Read("errors"), "");
}

} // namespace cellblock
