#include "fuzz/Harnesses.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// libFuzzer owns the command line, so the harness is named by the environment variable HARNESS.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace cellblock;

    static const char* name = std::getenv("HARNESS");
    static const auto harness = std::ranges::find(Harnesses(), name ? name : "", &Harness::Name);
    if (harness == Harnesses().end())
        std::exit(EXIT_FAILURE);

    harness->Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
