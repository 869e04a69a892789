// Checks the content that the game ships with, for the build, and writes its fingerprint as a source file: the game
// then needs no check at start for content that hashes the same.

#include "engine/data/Content.h"
#include "engine/data/ContentHash.h"
#include "game/composition/GameConfigs.h"
#include "game/composition/check/ContentCheck.h"

#include <fmt/format.h>

#include <fstream>

using namespace cellblock;

int main(int argc, char** argv)
try
{
    if (argc < 3)
    {
        fmt::print(stderr, "usage: cellblock-check SOURCE_FILE CONTENT_FOLDER...\n");
        return 2;
    }
    const std::vector<std::filesystem::path> folders(argv + 2, argv + argc);
    const std::string print = HashOfFolders(folders);
    Content content(folders);
    const GameConfigs configs(content);
    CheckContent(content, configs);

    const std::filesystem::path source = argv[1];
    const std::filesystem::path written = source.string() + ".next";
    {
        std::ofstream file(written);
        file << fmt::format("// Written by cellblock-check for the content that it passed.\n"
                            "#include \"app/host/CheckedContent.h\"\n\n"
                            "const char cellblock::SHIPPED_CONTENT[] = \"{}\";\n",
                            print);
        if (!file.flush())
            throw std::runtime_error(fmt::format("{} cannot be written", written.string()));
    }
    std::filesystem::rename(written, source);
    return 0;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "cellblock-check: {}\n", error.what());
    return 1;
}
