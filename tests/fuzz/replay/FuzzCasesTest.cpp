#include "engine/data/Content.h"
#include "fuzz/Harnesses.h"

#include <gmock/gmock.h>

namespace cellblock
{

namespace
{

/// The fuzzers' seeds, and every input with which they have found a fault.
TEST(FuzzCases, NoneBringsItsReaderDown)
{
    for (const Harness& harness : Harnesses())
    {
        const std::filesystem::path folder = std::filesystem::path(CELLBLOCK_FUZZ_CASES_DIR) / harness.Name;
        for (const auto& file : std::filesystem::directory_iterator(folder))
            EXPECT_NO_THROW(harness.Run(Content({folder}).ReadFile(file.path().filename()))) << file.path();
    }
}

} // namespace

} // namespace cellblock
