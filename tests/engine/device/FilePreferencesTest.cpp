#include "engine/device/FilePreferences.h"
#include "engine/device/FakeDevices.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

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

TEST_F(FilePreferencesTest, AFullDiskLeavesTheOldFileAndIsLoggedOnce)
{
    Store(1);
    fs::create_symlink("/dev/full", _folder.Path() / "preferences.next.json");
    Store(2);
    Store(3);
    EXPECT_THAT(_messages, ElementsAre(HasSubstr("cannot be saved")));

    Reopen();
    EXPECT_EQ(_store->GetInt("key"), 1);
}

TEST_F(FilePreferencesTest, RefusesAFolderThatIsTakenOrUnusable)
{
    Store(1);
    EXPECT_THAT([&] { FilePreferences(_folder.Path(), _log); },
                ThrowsMessage<std::exception>(HasSubstr("another copy")));
    EXPECT_THAT([&] { FilePreferences(_file / "below", _log); },
                ThrowsMessage<std::exception>(HasSubstr("cannot be used")));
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
