/*
 * Remembers which content has passed the check under which build, as empty files in a cache
 * folder. The constructor hashes the content folders; Mark combines that hash with a print of the
 * running program into a file name. Remember creates the file and HasPassed looks for it, after
 * first comparing the content with the shipped one.
 */
#include "app/host/CheckedContent.h"

#include "engine/data/ContentHash.h"

#include <elf.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace cellblock
{

namespace fs = std::filesystem;

namespace
{

/// The linker's fingerprint of this program, from its note; empty if it has none.
std::string BuildId()
{
    std::string id;
    // A nonzero result ends dl_iterate_phdr, so both returns stop it after the first object. The
    // lambda captures nothing, as a C callback must, and reaches the string through its last
    // argument.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            // The program itself comes first.
            for (int i = 0; i < info->dlpi_phnum; ++i)
            {
                const ElfW(Phdr)& header = info->dlpi_phdr[i];
                if (header.p_type != PT_NOTE)
                    continue;
                const auto* at = reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr);
                const char* end = at + header.p_memsz;
                while (at + sizeof(ElfW(Nhdr)) <= end)
                {
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
                    const char* name = at + sizeof(ElfW(Nhdr));
                    // Name and description are each padded to a multiple of four bytes: a size of
                    // 4 stays 4, while 5 takes up 8.
                    const char* description = name + ((note->n_namesz + 3) & ~3U);
                    if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0)
                    {
                        static_cast<std::string*>(found)->assign(description, note->n_descsz);
                        return 1;
                    }
                    at = description + ((note->n_descsz + 3) & ~3U);
                }
            }
            return 1;
        },
        &id);
    return id;
}

/// What tells this program from any other build: its build id, or else its bytes.
const std::string& ProgramPrint()
{
    static const std::string print = [] {
        Fingerprint program;
        if (const std::string id = BuildId(); !id.empty())
            program.Add(id);
        else
        {
            std::ifstream file("/proc/self/exe", std::ios::binary);
            program.Add(std::string(std::istreambuf_iterator<char>(file), {}));
        }
        return program.Hex();
    }();
    return print;
}

} // namespace

CheckedContent::CheckedContent(const std::vector<fs::path>& folders, fs::path cacheFolder)
    : _content(HashOfFolders(folders)), _cacheFolder(std::move(cacheFolder))
{
}

fs::path CheckedContent::DefaultCacheFolder(std::string_view application)
{
    // An empty or relative value is passed over. With `/tmp/c` and the application `cellblock` the
    // result is `/tmp/c/cellblock`.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && fs::path(cache).is_absolute())
        return fs::path(cache) / application;

    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".cache" / application;
}

bool CheckedContent::HasPassed() const
{
    std::error_code unknown;
    // Shipped content is settled by the first comparison, without working out the program's print.
    // A lookup that fails counts as not passed.
    return _content == SHIPPED_CONTENT || fs::exists(Mark(), unknown);
}

void CheckedContent::Remember() const
{
    std::error_code failed;
    fs::create_directories(Mark().parent_path(), failed);
    // The file stays empty: that it exists is the whole record.
    std::ofstream{Mark()};
}

fs::path CheckedContent::Mark() const
{
    // HasPassed and Remember must arrive at the same name. Changed content or another build gives
    // a new one, so older marks no longer match.
    Fingerprint both;
    both.Add(_content);
    both.Add(ProgramPrint());
    return _cacheFolder / "checked-content" / both.Hex();
}

} // namespace cellblock
