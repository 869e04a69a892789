/*
 * Tests how content is known to have passed its check: the shipped content passes by itself, other
 * content once its files, as they stand, have been remembered in a cache folder. Each question
 * goes to a newly built CheckedContent, so no object carries an answer over from before a change
 * of the files.
 */
#include "app/host/CheckedContent.h"
#include "app/host/ContentFolders.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

namespace cellblock
{

namespace
{

namespace fs = std::filesystem;

class CheckedContentTest : public testing::Test
{
protected:
    TemporaryFolder _temporary;
    // Built from _temporary, so it has to be declared after it. The folder is only named here, so
    // a test can tell whether anything creates it.
    const fs::path _cache = _temporary.Path() / "cache";
};

} // namespace

TEST_F(CheckedContentTest, TheShippedContentHasPassedWhereverItIsCopied)
{
    EXPECT_TRUE(CheckedContent(ContentFolders(), _cache).HasPassed());

    const fs::path copy = _temporary.Path() / "installed";
    fs::create_directory(copy);
    fs::copy(CELLBLOCK_CONTENT_DIR, copy / "content", fs::copy_options::recursive);
    fs::copy(CELLBLOCK_BAKED_DIR, copy / "baked", fs::copy_options::recursive);
    EXPECT_TRUE(CheckedContent({copy / "content", copy / "baked"}, _cache).HasPassed());

    // The folders' order counts, as the first that has a file gives it.
    EXPECT_FALSE(CheckedContent({copy / "baked", copy / "content"}, _cache).HasPassed());
    // Asking writes nothing to the cache, whether the answer was yes or no.
    EXPECT_FALSE(fs::exists(_cache));
}

TEST_F(CheckedContentTest, OtherContentPassesOnceForEachVersionOfItsFiles)
{
    std::vector<fs::path> folders = ContentFolders();
    folders.front() = _temporary.Path() / "content";
    fs::copy(CELLBLOCK_CONTENT_DIR, folders.front(), fs::copy_options::recursive);
    // Opening the stream empties the file, so each call replaces the text. The stream closes as
    // the statement ends, before the next question reads the file.
    const auto change = [&](const char* file, const char* text) { std::ofstream(folders.front() / file) << text; };

    change("notes.txt", "{}");
    EXPECT_FALSE(CheckedContent(folders, _cache).HasPassed());
    CheckedContent(folders, _cache).Remember();
    EXPECT_TRUE(CheckedContent(folders, _cache).HasPassed());

    change("notes.txt", "{ }");
    EXPECT_FALSE(CheckedContent(folders, _cache).HasPassed());
    // The old text brings the old answer back although the file was written anew, so the mark goes
    // by contents and outlasts other versions.
    change("notes.txt", "{}");
    EXPECT_TRUE(CheckedContent(folders, _cache).HasPassed());

    // A file's name is part of it, and so is a file that is added.
    fs::rename(folders.front() / "notes.txt", folders.front() / "renamed.txt");
    EXPECT_FALSE(CheckedContent(folders, _cache).HasPassed());
    fs::rename(folders.front() / "renamed.txt", folders.front() / "notes.txt");
    change("added.json", "");
    EXPECT_FALSE(CheckedContent(folders, _cache).HasPassed());
}

TEST_F(CheckedContentTest, ACacheThatCannotBeWrittenOnlyMeansAnotherCheck)
{
    std::vector<fs::path> folders = ContentFolders();
    folders.front() = _temporary.Path() / "content";
    fs::copy(CELLBLOCK_CONTENT_DIR, folders.front(), fs::copy_options::recursive);
    std::ofstream(folders.front() / "added.json") << "{}";
    // A plain file takes the folder's path, so no mark can be written below it.
    std::ofstream(_cache) << "a file where the folder should be";

    const CheckedContent checked(folders, _cache);
    EXPECT_NO_THROW(checked.Remember());
    EXPECT_FALSE(CheckedContent(folders, _cache).HasPassed());
}

TEST_F(CheckedContentTest, TheCacheFolderFollowsTheUsersSetting)
{
    const auto folderWith = [](const char* cache, const char* home) {
        cache ? setenv("XDG_CACHE_HOME", cache, 1) : unsetenv("XDG_CACHE_HOME");
        setenv("HOME", home, 1);
        return CheckedContent::DefaultCacheFolder("cellblock");
    };
    // The pointers from getenv may not outlast a setenv, so both values are copied into strings
    // before folderWith changes them.
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::optional<std::string> savedCache = cache ? std::optional<std::string>(cache) : std::nullopt;

    EXPECT_EQ(folderWith("/var/cache/me", "/home/me"), fs::path("/var/cache/me/cellblock"));
    EXPECT_EQ(folderWith(nullptr, "/home/me"), fs::path("/home/me/.cache/cellblock"));
    // The XDG rules have a relative path ignored, so HOME decides here as well.
    EXPECT_EQ(folderWith("relative", "/home/me"), fs::path("/home/me/.cache/cellblock"));

    setenv("HOME", savedHome.c_str(), 1);
    savedCache ? setenv("XDG_CACHE_HOME", savedCache->c_str(), 1) : unsetenv("XDG_CACHE_HOME");
}

} // namespace cellblock
