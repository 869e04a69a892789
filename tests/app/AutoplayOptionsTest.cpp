/*
 * Runs the built cellblock-autoplay program through a shell, and judges its options by the exit
 * status and the printed text. One test gives it values it must refuse, each in a run of its own;
 * the other gives a single run values that it must take. Both go through one helper, which blocks
 * until the program ends.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/wait.h>

namespace cellblock
{

namespace
{

struct Outcome
{
    int Status = -1;
    std::string Output;
};

/// Runs the scripted player with some options, and takes what it prints on both channels.
Outcome RunAutoplay(const std::string& options)
{
    // The options go in unquoted, so the shell splits them into arguments and a pair of quotes
    // with nothing between them arrives as an empty one. The pipe carries only standard output, so
    // 2>&1 is what brings in the messages on standard error.
    const std::string command = fmt::format("'{}'/cellblock-autoplay {} 2>&1", CELLBLOCK_PROGRAMS_DIR, options);
    FILE* const pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot start " + command);

    Outcome outcome;
    std::array<char, 256> buffer{};
    // At most 255 characters come at a time, so a longer line arrives in pieces that join up
    // again.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        outcome.Output += buffer.data();
    const int status = pclose(pipe);
    outcome.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(AutoplayOptionsTest, WhatNoRunCanUseIsAUsageError)
{
    // 1e400 is more than a double holds, and 18446744073709551616 is 2^64, one more than fits in
    // an unsigned 64-bit number.
    const char* const refused[] = {
        "--minutes nan",
        "--minutes inf",
        "--minutes -infinity",
        "--minutes 0",
        "--minutes 1e400",
        "--time-scale NaN",
        "--time-scale 0.05",
        "--time-scale 11",
        "--restart-every nan",
        "--restart-every 0",
        "--restart-every 0.0000000000001",
        "--restart-every 0.99",
        "--fps 4",
        "--fps inf",
        "--wall-minutes 0",
        "--wall-minutes nan",
        "--seed -1",
        "--seed 18446744073709551616",
        "--seed 1.5",
        "--until nowhere",
        "--minutes 5x",
        "--monkey=0",
        "--hands-off=2",
        "--sighted=yes",
        "--content /nonexistent",
        "--content ''",
        "--data-dir ''",
        "--shots ''",
        "--shots /proc/self/status/pictures",
    };
    for (const char* options : refused)
    {
        const Outcome outcome = RunAutoplay(options);
        EXPECT_EQ(outcome.Status, 2) << options;
        EXPECT_THAT(outcome.Output, testing::HasSubstr("Usage: cellblock-autoplay")) << options;

        // The message names the value as it was given, and no range that nobody could read.
        EXPECT_THAT(outcome.Output, testing::Not(testing::ContainsRegex("[0-9]{30}"))) << options;
    }
}

TEST(AutoplayOptionsTest, TheLargestSeedAndTheEdgesOfTheRangesAreTaken)
{
    const Outcome outcome = RunAutoplay(
        "--seed 18446744073709551615 --minutes 0.01 --fps 1000 --time-scale 10 --wall-minutes 5 --restart-every 1");
    EXPECT_EQ(outcome.Status, 0) << outcome.Output;
    EXPECT_THAT(outcome.Output, testing::HasSubstr(R"("reached":true)"));
}

} // namespace

} // namespace cellblock
