#include "engine/device/FilePreferences.h"
#include "engine/device/FakeDevices.h"
#include "support/SmallDisk.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace cellblock
{

namespace
{

namespace fs = std::filesystem;
using namespace testing;

class FilePreferencesTest : public Test
{
protected:
    FilePreferencesTest()
    {
        _log.OnMessage.Add([this](LogLevel, std::string_view message) { _messages.emplace_back(message); });
        Reopen();
    }

    void Reopen()
    {
        _store.reset();
        _store.emplace(_folder.Path(), _log);
    }

    void Store(int value)
    {
        _store->SetInt("key", value);
        _store->Flush();
    }

    TemporaryFolder _folder;
    fs::path _file = _folder.Path() / "preferences.json";
    Log _log;
    std::vector<std::string> _messages;
    std::optional<FilePreferences> _store;
};

TEST_F(FilePreferencesTest, KeepsWhatWasFlushed)
{
    Store(1);
    _store->SetInt("key", 2);
    Reopen();
    EXPECT_EQ(_store->GetInt("key"), 1);

    _store->KeepCopy();
    _store->DeleteAll();
    _store->Flush();
    Reopen();
    EXPECT_FALSE(_store->HasKey("key"));
    EXPECT_TRUE(fs::exists(_folder.Path() / "preferences.wiped.json"));
    EXPECT_THAT(_messages, IsEmpty());
}

TEST_F(FilePreferencesTest, FallsBackToThePreviousFile)
{
    // Killed between its two renames, a flush leaves no newest file at all.
    for (const char* damage : {"", R"({"key": "2)", R"({"key": 2})", "[]", "missing"})
    {
        Store(1);
        Store(2);
        if (std::string_view(damage) == "missing")
            fs::remove(_file);
        else
            std::ofstream(_file) << damage;
        Reopen();
        EXPECT_EQ(_store->GetInt("key"), 1) << damage;
        EXPECT_EQ(fs::remove(_file.string() + ".damaged"), std::string_view(damage) != "missing");

        // What was loaded counts as stored: dropping what was not flushed keeps it.
        _store->DropUnflushed();
        EXPECT_EQ(_store->GetInt("key"), 1) << damage;
    }
}

TEST_F(FilePreferencesTest, AFullDiskLeavesTheOldFileAndSaysWhyUntilAWriteSucceeds)
{
    const SmallDisk disk;
    if (!disk.Problem().empty())
        GTEST_SKIP() << disk.Problem();

    _store.emplace(disk.Path(), _log);
    Store(1);
    disk.Fill();
    Store(2);
    EXPECT_EQ(_store->FlushProblem(), FlushFailure{"SAVE_DISK_FULL"});
    _store->SetInt("key", 3);
    _store->Flush();
    EXPECT_EQ(_store->FlushProblem(), FlushFailure{"SAVE_DISK_FULL"});

    _store.reset();
    _store.emplace(disk.Path(), _log);
    EXPECT_EQ(_store->GetInt("key"), 1);

    disk.Free();
    Store(4);
    EXPECT_EQ(_store->FlushProblem(), std::nullopt);
    _store.reset();
    _store.emplace(disk.Path(), _log);
    EXPECT_EQ(_store->GetInt("key"), 4);
    _store.reset();
}

TEST_F(FilePreferencesTest, AFolderInTheWayOfAFileStopsSavingAndSaysSo)
{
    Store(1);
    Store(2);
    fs::remove(_folder.Path() / "preferences.previous.json");
    fs::create_directory(_folder.Path() / "preferences.previous.json");
    Store(3);
    EXPECT_EQ(_store->FlushProblem(), FlushFailure{"SAVE_FOLDER_IN_PLACE_OF_FILE"});
    EXPECT_EQ(std::ifstream(_file).peek(), '{');

    fs::remove(_folder.Path() / "preferences.previous.json");
    Store(4);
    EXPECT_EQ(_store->FlushProblem(), std::nullopt);
}

TEST_F(FilePreferencesTest, FallsBackCopyByCopyAndKeepsEachItSetsAside)
{
    Store(1);
    _store->KeepCopy();
    Store(2);
    Store(3);
    Reopen();

    // What the game could not use goes aside, and the copy before it comes in. The older ones can be read first.
    EXPECT_EQ(_store->GetInt("key"), 3);
    EXPECT_THAT(_store->OlderValues("key"), ElementsAre("2", "1"));
    EXPECT_TRUE(_store->FallBack());
    EXPECT_EQ(_store->GetInt("key"), 2);
    EXPECT_THAT(_store->OlderValues("key"), ElementsAre("1"));
    EXPECT_THAT(_store->OlderValues("other"), IsEmpty());
    EXPECT_TRUE(_store->FallBack());
    EXPECT_EQ(_store->GetInt("key"), 1);
    EXPECT_FALSE(_store->FallBack());
    EXPECT_FALSE(_store->HasKey("key"));
    EXPECT_EQ(_store->SetAsideCount(), 3);

    // A new game writes none of them over, and a second damaged file of a name keeps the first.
    Store(4);
    std::ofstream(_file) << "{";
    Reopen();
    EXPECT_FALSE(_store->HasKey("key"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(_folder.Path()))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, UnorderedElementsAre("lock", "preferences.json.damaged", "preferences.json.2.damaged",
                                            "preferences.previous.json.damaged", "preferences.wiped.json.damaged"));
    std::ifstream aside(_folder.Path() / "preferences.json.damaged");
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(aside), {}), HasSubstr("\"3\""));

    // An empty store keeps no copy in place of one worth having.
    _store->DeleteAll();
    _store->KeepCopy();
    EXPECT_FALSE(fs::exists(_folder.Path() / "preferences.wiped.json"));
}

TEST_F(FilePreferencesTest, UsesTheNewestSaveOfAFlushCutShort)
{
    const fs::path next = _folder.Path() / "preferences.next.json";
    struct Case
    {
        std::string Next;
        bool HasCurrent;
        int Loaded;
    };
    // Killed between the renames, after the writing, or in the middle of it.
    for (const auto& [text, hasCurrent, loaded] :
         {Case{R"({"key": "3"})", false, 3}, Case{R"({"key": "3"})", true, 3}, Case{R"({"key": "3)", true, 2}})
    {
        SCOPED_TRACE(text + (hasCurrent ? " with" : " without") + " the newest file");
        Store(1);
        Store(2);
        _store.reset();
        if (!hasCurrent)
            fs::rename(_file, _folder.Path() / "preferences.previous.json");
        std::ofstream(next) << text;

        Reopen();
        EXPECT_EQ(_store->GetInt("key"), loaded);
        EXPECT_FALSE(fs::exists(next));
        _store->DropUnflushed();
        EXPECT_EQ(_store->GetInt("key"), loaded);
        EXPECT_TRUE(_store->FallBack());
        EXPECT_EQ(_store->GetInt("key"), loaded - 1);
        for (const auto& entry : fs::directory_iterator(_folder.Path()))
            if (entry.path().extension() == ".damaged")
                fs::remove(entry.path());
    }
}

TEST_F(FilePreferencesTest, AStoreThatCannotBeReadIsLeftAsItIs)
{
    Store(1);
    Store(2);
    _store.reset();
    const auto listing = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(_folder.Path()))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    };

    // Either file will do: the game must not write over the one before, either.
    for (const char* name : {"preferences.json", "preferences.previous.json"})
    {
        SCOPED_TRACE(name);
        const fs::path file = _folder.Path() / name;
        fs::rename(file, _folder.Path() / "moved");
        fs::create_directory(file);
        const auto before = listing();
        EXPECT_THAT([&] { Reopen(); },
                    ThrowsMessage<std::exception>(
                        AllOf(HasSubstr(file.string()), HasSubstr("cannot be read"), HasSubstr("it is a folder"))));
        EXPECT_EQ(listing(), before);
        fs::remove(file);
        fs::rename(_folder.Path() / "moved", file);
    }

    // Permissions stop only those who are not the superuser.
    fs::permissions(_file, fs::perms::none);
    if (geteuid() != 0)
    {
        EXPECT_THAT([&] { Reopen(); }, ThrowsMessage<std::exception>(HasSubstr("Permission denied")));
    }
    fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write);
    Reopen();
    EXPECT_EQ(_store->GetInt("key"), 2);
}

TEST_F(FilePreferencesTest, RefusesAFolderThatIsTakenOrUnusable)
{
    Store(1);
    EXPECT_THAT([&] { FilePreferences(_folder.Path(), _log); },
                ThrowsMessage<std::exception>(HasSubstr("another copy")));
    EXPECT_THAT([&] { FilePreferences(_file / "below", _log); },
                ThrowsMessage<std::exception>(HasSubstr("cannot be used")));
}

TEST(FilePreferencesDefaultFolderTest, WithoutHomeTheAccountsHomeFolderIsUsed)
{
    const passwd* account = getpwuid(getuid());
    if (!account)
        GTEST_SKIP() << "the account that runs the tests has no entry in the password database";

    const auto kept = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = kept("HOME");
    const std::optional<std::string> data = kept("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(FilePreferences::DefaultFolder("game"), "/data/game");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(FilePreferences::DefaultFolder("game"), "/home/someone/.local/share/game");

    // Empty or relative, it would put the saves under whatever folder the game was started from.
    for (const char* nowhere : {"", "home"})
    {
        setenv("HOME", nowhere, 1);
        EXPECT_EQ(FilePreferences::DefaultFolder("game"), fs::path(account->pw_dir) / ".local/share/game");
    }
    unsetenv("HOME");
    EXPECT_EQ(FilePreferences::DefaultFolder("game"), fs::path(account->pw_dir) / ".local/share/game");

    for (const auto& [variable, value] : {std::pair("HOME", home), std::pair("XDG_DATA_HOME", data)})
    {
        if (value)
            setenv(variable, value->c_str(), 1);
        else
            unsetenv(variable);
    }
}

TEST(LinkOpenerTest, OpensWebPagesOnly)
{
    FakeLinkOpener links;
    for (const char* url : {"file:///etc/passwd", "--help", "https://example.com"})
        links.Open(url);
    EXPECT_THAT(links.Opened, ElementsAre("https://example.com"));
}

} // namespace

} // namespace cellblock
