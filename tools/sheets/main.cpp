/*
 * Command line tool with two subcommands: one downloads a spreadsheet into a folder of sheets, the
 * other imports such a folder into the game's content. They are separate runs that meet only in
 * that folder. An exception from either ends in the handler at the bottom, as a message on stderr
 * and a failure code.
 */
#include "app/host/HostOptions.h"
#include "engine/base/Log.h"
#include "engine/data/Content.h"
#include "sheets/SheetDownloader.h"
#include "sheets/SheetImport.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
try
{
    using namespace cellblock;

    std::string sheets;
    std::string contentFolder = "content";
    std::string spreadsheetId;
    std::string credentials = "credentials.json";
    std::string service = "https://sheets.googleapis.com";

    CLI::App app("Brings Cellblock's balance and texts in from a spreadsheet");
    // Exactly one subcommand must be given, so whatever is not an import below is a download, and
    // both can share `sheets`.
    app.require_subcommand(1);
    CLI::App* import = app.add_subcommand("import", "Fill the balance and the texts from a folder of sheets");
    import->add_option("folder", sheets, "The folder of sheets")->required()->check(CLI::ExistingDirectory);
    import->add_option("--content", contentFolder, "The content to change")->capture_default_str();
    CLI::App* download = app.add_subcommand("download", "Fetch the sheets of a spreadsheet into a folder");
    download->add_option("spreadsheet", spreadsheetId, "The spreadsheet's id")->required();
    download->add_option("folder", sheets, "The folder to replace")->required();
    download->add_option("--credentials", credentials, "The client file")->capture_default_str();
    download->add_option("--service", service, "The service's address")->capture_default_str();
    // Returns from main on a usage error or a request for help, before any content is touched.
    CLI11_PARSE(app, argc, argv);

    Log log;
    log.PrintFrom = LogLevel::Info;
    if (*import)
    {
        Content content(ContentFolders(contentFolder));
        ImportFolder(sheets, contentFolder, content, log);
        return EXIT_SUCCESS;
    }

    // Holds the log by reference, so the log must outlive the downloader.
    const auto prompt = [&log](const std::string& url) { log.Info("Open this page to grant access: " + url); };
    SheetDownloader(service, prompt, log).DownloadSheetsAsCSV(spreadsheetId, sheets, credentials);
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    std::fprintf(stderr, "cellblock-sheets: %s\n", error.what());
    return EXIT_FAILURE;
}
