/*
 * Downloads every wanted sheet of a spreadsheet as a text file, after getting access by OAuth.
 * DownloadSheetsAsCSV drives it all: Authorize obtains the access token, from a stored refresh
 * token or through the browser, and keeps it in _accessToken, which Fetch sends with each request.
 * FetchSheet turns the rows of one sheet into text. The texts gather in memory and reach the
 * target folder only when the last has arrived.
 */
#include "sheets/SheetDownloader.h"

#include "engine/base/Log.h"
#include "engine/data/Content.h"
#include "engine/data/ContentError.h"
#include "game/core/Strings.h"
#include "sheets/Http.h"
#include "sheets/RedirectListener.h"
#include "sheets/SheetFiles.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>

namespace cellblock
{

namespace fs = std::filesystem;

namespace
{

constexpr long HTTP_OK = 200;
constexpr std::string_view READ_ONLY_SCOPE = "https://www.googleapis.com/auth/spreadsheets.readonly";
// The refresh token is kept as token/user beside the credentials file.
constexpr std::string_view TOKEN_FOLDER = "token";
constexpr std::string_view TOKEN_FILE = "user";

/// A parser's message quotes the text, which here must not reach the log.
DataNode ParseSecret(const std::string& name, std::string_view text)
{
    try
    {
        return DataNode::Parse(name, text);
    }
    catch (const ContentError&)
    {
        throw ContentError(name + " is not valid JSON");
    }
}

// Takes the form by value because it adds the client's fields to it. An answer other than 200
// gives nullopt, which lets Authorize fall back to asking the user; a failed transfer throws
// instead.
std::optional<DataNode> RequestToken(const DataNode& client, FormFields form)
{
    form.emplace_back("client_id", client.Get("client_id").AsText());
    form.emplace_back("client_secret", client.Get("client_secret").AsText());
    const HttpAnswer answer = HttpPost(client.Get("token_uri").AsText(), form);
    return answer.Status == HTTP_OK ? std::optional(ParseSecret("The token answer", answer.Body)) : std::nullopt;
}

std::string FileNameOf(const std::string& title)
{
    // The length is given because the third character is a null, at which the literal would
    // otherwise end.
    if (title.empty() || title.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
        throw std::runtime_error(fmt::format("The sheet \"{}\" has a title that cannot be a file name", title));
    return title + std::string(SHEET_EXTENSION);
}

/// A range that covers a whole sheet, whatever its title looks like.
std::string RangeOf(const std::string& title)
{
    // Quotes inside the title are doubled: Bob's becomes 'Bob''s'.
    return fmt::format("'{}'", fmt::join(Split(title, '\''), "''"));
}

} // namespace

// The log is held by reference and must outlive the downloader.
SheetDownloader::SheetDownloader(std::string serviceUrl, ConsentPrompt prompt, Log& log)
    : _serviceUrl(std::move(serviceUrl)), _prompt(std::move(prompt)), _log(log)
{
}

void SheetDownloader::DownloadSheetsAsCSV(const std::string& spreadsheetId, const fs::path& savePath,
                                          const fs::path& credentialsPath)
{
    if (!fs::is_regular_file(credentialsPath))
        throw std::runtime_error("No credentials file at path " + credentialsPath.string());
    // Checked before the user is asked for anything, though ReplaceSheets checks again: a folder
    // that cannot be replaced should fail early.
    ExpectOnlySheets(savePath);
    // Authorize needs the parent folder, which a bare file name would not have.
    Authorize(fs::absolute(credentialsPath));

    const std::string spreadsheet = "/v4/spreadsheets/" + UrlEncode(spreadsheetId);
    std::vector<NamedText> files;
    for (const DataNode& sheet : Fetch(spreadsheet).Get("sheets").Items())
    {
        const std::string title = sheet.Get("properties").Get("title").AsText();
        // Skips any title that contains the word in any case, such as "Ignored notes".
        if (ToLower(title).find("ignore") != std::string::npos)
            continue;

        // Braces evaluate from left to right, so an unusable title throws before its sheet is
        // fetched.
        NamedText file{FileNameOf(title), FetchSheet(spreadsheet, title)};
        // An empty sheet is left out of the list, so ReplaceSheets also removes the file that an
        // earlier download wrote for it.
        if (file.Text.empty())
            _log.Info(title + " is empty");
        else
            files.push_back(std::move(file));
    }
    ReplaceSheets(savePath, files);
}

// Tries the stored refresh token first. If there is none, or the service does not accept it, the
// user is asked for consent.
void SheetDownloader::Authorize(const fs::path& credentialsPath)
{
    const Content folder({credentialsPath.parent_path()});
    const DataNode client =
        ParseSecret(credentialsPath.string(), folder.ReadFile(credentialsPath.filename().string())).Get("installed");

    std::optional<DataNode> token;
    if (const std::string stored = fmt::format("{}/{}", TOKEN_FOLDER, TOKEN_FILE); folder.Exists(stored))
        token = RequestToken(client, {{"grant_type", "refresh_token"}, {"refresh_token", folder.ReadFile(stored)}});
    if (!token)
        token = AskForConsent(client);

    _accessToken = token->Get("access_token").AsText();
    // An answer need not bring a new refresh token; the stored one then stays as it is.
    if (const auto refreshToken = token->Find("refresh_token"))
        WriteFiles(credentialsPath.parent_path() / TOKEN_FOLDER, {{std::string(TOKEN_FILE), refreshToken->AsText()}},
                   true);
}

DataNode SheetDownloader::AskForConsent(const DataNode& client) const
{
    std::random_device entropy;
    // Four 32-bit numbers make 32 hex digits, by which AwaitCode tells the answer to this request
    // from others.
    const std::string state = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // Must exist before the prompt: its port is part of the URL, and a browser that returns at
    // once finds the socket already listening.
    const RedirectListener listener;
    _prompt(client.Get("auth_uri").AsText() + "?" +
            EncodeForm({{"response_type", "code"},
                        {"client_id", client.Get("client_id").AsText()},
                        {"redirect_uri", listener.Address()},
                        {"scope", std::string(READ_ONLY_SCOPE)},
                        {"access_type", "offline"},
                        {"state", state}}));

    // AwaitCode blocks here until the browser is back. The redirect address has to be the same one
    // that the consent URL carried.
    const std::optional<DataNode> token = RequestToken(client, {{"grant_type", "authorization_code"},
                                                                {"code", listener.AwaitCode(state)},
                                                                {"redirect_uri", listener.Address()}});
    if (!token)
        throw std::runtime_error("The service did not accept the authorisation");
    return *token;
}

// The path is appended to the service's URL and also names the request in error messages. Anything
// but a 200 throws, so callers get only parsed answers.
DataNode SheetDownloader::Fetch(const std::string& path) const
{
    const HttpAnswer answer = HttpGet(_serviceUrl + path, _accessToken);
    if (answer.Status != HTTP_OK)
        throw std::runtime_error(fmt::format("{}: the service answered {}", path, answer.Status));
    return DataNode::Parse(path, answer.Body);
}

std::string SheetDownloader::FetchSheet(const std::string& spreadsheet, const std::string& title) const
{
    // The service omits "values" for a sheet without content; the text is then empty, which the
    // caller takes as the sign to skip it.
    const std::optional<DataNode> rows = Fetch(spreadsheet + "/values/" + UrlEncode(RangeOf(title))).Find("values");
    std::vector<std::vector<std::string>> values;
    for (const DataNode& row : rows ? rows->Items() : std::vector<DataNode>())
    {
        std::vector<std::string>& cells = values.emplace_back();
        for (const DataNode& cell : row.Items())
            cells.push_back(cell.AsText());
    }
    return ValuesToCSV(values);
}

// Separates cells by tabs and rows by line breaks, with none after the last row. A cell that
// contains a tab is put in quotes, so the row a, b<tab>c becomes a<tab>"b<tab>c". Rows may differ
// in length.
std::string SheetDownloader::ValuesToCSV(const std::vector<std::vector<std::string>>& values)
{
    std::vector<std::string> lines;
    // Each row is copied, as its cells are changed in place.
    for (std::vector<std::string> cells : values)
    {
        for (std::string& cell : cells)
            cell = cell.find(SHEET_SEPARATOR) == std::string::npos ? cell : fmt::format("\"{}\"", cell);
        lines.push_back(fmt::format("{}", fmt::join(cells, std::string(1, SHEET_SEPARATOR))));
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

} // namespace cellblock
