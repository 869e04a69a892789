#include "engine/base/FloodRuns.h"

#include <gmock/gmock.h>

#include <string>

namespace cellblock
{
namespace
{

/// Floods a picture of a grid, '.' open and '#' shut, from a start, and draws what it reached as 'o'.
std::vector<std::string> Flooded(const std::vector<std::string>& picture, glm::ivec2 start, int& runs)
{
    const glm::ivec2 size(static_cast<int>(picture.front().size()), static_cast<int>(picture.size()));
    std::vector<char> cells;
    for (const std::string& row : picture)
        cells.insert(cells.end(), row.begin(), row.end());
    runs = 0;
    FloodRuns(cells, size, start, '.', 'o', [&](int y, int first, int last) {
        EXPECT_LE(first, last);
        EXPECT_TRUE(y >= 0 && y < size.y);
        ++runs;
    });
    std::vector<std::string> result;
    for (int y = 0; y < size.y; ++y)
        result.emplace_back(cells.begin() + y * size.x, cells.begin() + (y + 1) * size.x);
    return result;
}

TEST(FloodRuns, ReachesEveryOpenCellThatTouchesAlongASideAndNoOther)
{
    // A way that winds down, across, up and back, and open cells that it passes beyond a wall.
    const std::vector<std::string> picture{
        "........#.", ".######.#.", ".#....#.#.", ".#.##.#.##", ".#..#...#.", ".####.###.", "......#..#",
    };
    int runs = 0;
    EXPECT_THAT(Flooded(picture, {0, 0}, runs), testing::ElementsAre("oooooooo#.", //
                                                                     "o######o#.", //
                                                                     "o#oooo#o#.", //
                                                                     "o#o##o#o##", //
                                                                     "o#oo#ooo#.", //
                                                                     "o####o###.", //
                                                                     "oooooo#..#"));
    EXPECT_GT(runs, 0);
}

TEST(FloodRuns, FloodsNothingFromAShutStart)
{
    int runs = 0;
    EXPECT_THAT(Flooded({"#.", ".."}, {0, 0}, runs), testing::ElementsAre("#.", ".."));
    EXPECT_EQ(runs, 0);
}

} // namespace
} // namespace cellblock
