/*
 * Runs the sheet downloader against a local HTTP server that hands out tokens and serves pages
 * from a map. `Download` lists the wanted titles under "book" and starts a downloader, which calls
 * `Consent` with the address of a page when it needs the user's leave. `Consent` plays the browser
 * and sends a code back to the downloader, which trades it for a token at the server. The tests
 * then look at the files left in the temporary folder.
 */
#include "sheets/SheetDownloader.h"
#include "engine/base/Log.h"
#include "engine/data/Content.h"
#include "sheets/Http.h"
#include "sheets/SheetFiles.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>
#include <httplib.h>
#include <thread>

namespace cellblock
{

namespace
{

namespace fs = std::filesystem;

/// The spreadsheet service and the user's browser, on loopback.
class SheetDownloaderTest : public testing::Test
{
protected:
    SheetDownloaderTest()
    {
        // Takes either the code that `Consent` sends or the refresh token given out earlier, so a
        // later download can do without the browser.
        _server.Post("/token", [](const httplib::Request& request, httplib::Response& answer) {
            const bool isKnown = request.get_param_value("client_secret") == "hush" &&
                                 (request.get_param_value("code") == "4/granted" ||
                                  request.get_param_value("refresh_token") == "lasting-secret");
            answer.status = isKnown ? 200 : 400;
            answer.body = R"({"access_token": "brief-secret", "refresh_token": "lasting-secret"})";
        });
        _server.Get("/v4/spreadsheets/(.*)", [this](const httplib::Request& request, httplib::Response& answer) {
            const auto page = _pages.find(request.matches[1]);
            const bool isAllowed = request.get_header_value("Authorization") == "Bearer brief-secret";
            // A title without an entry in `_pages` gets a 500, which is how "Broken" makes a
            // download fail.
            answer.status = !isAllowed ? 401 : page == _pages.end() ? 500 : 200;
            answer.body = answer.status == 200 ? page->second : "";
        });
        _url = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Stopping a server that does not run yet has no effect, and the destructor's join would
        // then wait for ever.
        while (!_server.is_running())
            std::this_thread::yield();

        const std::string client = fmt::format(
            R"({{"installed": {{"client_id": "id", "client_secret": "hush", "auth_uri": "{0}/auth", "token_uri": "{0}/token"}}}})",
            _url);
        WriteFiles(_folder.Path(), {{"credentials.json", client}});
        WriteFiles(_sheets, {{"Old.csv", "old"}});
        // Both tokens have this word in them, so a log line that shows either one fails the test.
        _log.OnMessage.Add([](LogLevel, std::string_view line) { EXPECT_EQ(line.find("secret"), line.npos); });
    }

    ~SheetDownloaderTest() override
    {
        _server.stop();
        _thread.join();
    }

    void Download(const std::vector<std::string>& titles)
    {
        // The separator closes one sheet's object and opens the next. As an argument it is not
        // read as a format, so its braces are single where those of the format are doubled.
        _pages["book"] = fmt::format(R"({{"sheets": [{{"properties": {{"title": "{}"}}}}]}})",
                                     fmt::join(titles, R"("}}, {"properties": {"title": ")"));
        // A new downloader for each call, so the object itself cannot carry a consent over to the
        // next.
        SheetDownloader(
            _url, [this](const std::string& page) { Consent(page); }, _log)
            .DownloadSheetsAsCSV("book", _sheets, _folder.Path() / "credentials.json");
    }

    void Consent(const std::string& page)
    {
        httplib::Params query;
        httplib::detail::parse_query_text(page.substr(page.find('?') + 1), query);
        const std::string back = query.find("redirect_uri")->second;
        ++_consents;
        // Answers from another thread, so that the downloader gets control back and can take the
        // requests. The strings are copied because `query` ends with this call.
        _browser = std::async(std::launch::async, [back, state = query.find("state")->second] {
            // An answer with the wrong state must be turned down without ending the wait for the
            // right one, whose "4%2Fgranted" decodes to the code the server knows.
            EXPECT_EQ(HttpGet(back + "?state=forged&code=evil", "").Status, 404);
            HttpGet(back + "?code=4%2Fgranted&state=" + state, "");
        });
    }

    TemporaryFolder _folder;
    // Made from `_folder`, which must therefore be declared first.
    fs::path _sheets = _folder.Path() / "sheets";
    std::map<std::string, std::string> _pages{{"book/values/'My Ranks'", R"({"values": [["a", "b\tc"], ["1"]]})"},
                                              {"book/values/'Blank'", "{}"}};
    httplib::Server _server;
    std::thread _thread;
    std::future<void> _browser;
    std::string _url;
    Log _log;
    int _consents = 0;
};

TEST_F(SheetDownloaderTest, AsksForConsentOnceAndReplacesTheSheets)
{
    // "Please IGNORE" has no page, so this succeeds only if that sheet is never asked for.
    Download({"My Ranks", "Blank", "Please IGNORE"});
    Download({"My Ranks"});

    EXPECT_EQ(_consents, 1);
    EXPECT_THAT(ListSheets(_sheets), testing::ElementsAre(_sheets / "My Ranks.csv"));
    // Cells are parted by tabs, so the one that holds a tab is quoted. The short second row is not
    // padded.
    EXPECT_EQ(Content({_sheets}).ReadFile("My Ranks.csv"), "a\t\"b\tc\"\n1");
    EXPECT_EQ(fs::status(_folder.Path() / "token/user").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SheetDownloaderTest, AnyFailureLeavesTheFolderAsItWas)
{
    _pages["book/values/'../escape'"] = R"({"values": [["x"]]})";
    // "My Ranks" can be fetched before "Broken" fails, and even so must not reach the folder.
    EXPECT_THROW(Download({"My Ranks", "Broken"}), std::runtime_error);
    EXPECT_THROW(Download({"../escape"}), std::runtime_error);
    // A file that is no sheet makes the downloader refuse the whole folder, though the page itself
    // is there to fetch.
    WriteFiles(_sheets, {{"thesis.txt", "precious"}});
    EXPECT_THROW(Download({"My Ranks"}), std::runtime_error);

    EXPECT_THAT(ListSheets(_sheets), testing::ElementsAre(_sheets / "Old.csv"));
    EXPECT_FALSE(exists(_folder.Path() / "escape.csv"));
}

} // namespace

} // namespace cellblock
