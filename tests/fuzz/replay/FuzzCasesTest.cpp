#include "engine/data/Content.h"
#include "fuzz/Harnesses.h"

#include <gmock/gmock.h>

namespace cellblock
{

namespace
{

/// The fuzzers' seeds, and every input with which they have found a fault. A reader with none has nothing to replay and
/// nothing for the fuzzer to start from, which is a fault of its own.
TEST(FuzzCases, NoneBringsItsReaderDown)
{
    for (const Harness& harness : Harnesses())
    {
        SCOPED_TRACE(harness.Name);
        const std::filesystem::path folder = std::filesystem::path(CELLBLOCK_FUZZ_CASES_DIR) / harness.Name;
        ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder << " is missing";

        int replayed = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder))
        {
            EXPECT_NO_THROW(harness.Run(Content({folder}).ReadFile(file.path().filename()))) << file.path();
            ++replayed;
        }
        EXPECT_GT(replayed, 0) << folder << " holds no case";
    }
}

} // namespace

} // namespace cellblock
