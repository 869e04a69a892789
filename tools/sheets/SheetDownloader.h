#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace cellblock
{

class DataNode;
class Log;

/// Fetches the sheets of a spreadsheet over the service's REST interface.
class SheetDownloader
{
public:
    /// Shows the user the page on which he grants access.
    using ConsentPrompt = std::function<void(const std::string& url)>;

    SheetDownloader(std::string serviceUrl, ConsentPrompt prompt, Log& log);

    /// Replaces the folder's sheets, but only once all have arrived. Throws if anything fails.
    void DownloadSheetsAsCSV(const std::string& spreadsheetId, const std::filesystem::path& savePath,
                             const std::filesystem::path& credentialsPath);

    static std::string ValuesToCSV(const std::vector<std::vector<std::string>>& values);

private:
    void Authorize(const std::filesystem::path& credentialsPath);
    DataNode AskForConsent(const DataNode& client) const;
    DataNode Fetch(const std::string& path) const;
    std::string FetchSheet(const std::string& spreadsheet, const std::string& title) const;

    std::string _serviceUrl;
    ConsentPrompt _prompt;
    Log& _log;
    std::string _accessToken;
};

} // namespace cellblock
