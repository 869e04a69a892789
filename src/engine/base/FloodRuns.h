#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <vector>

namespace cellblock
{

/// Floods a grid of cells, stored row after row, from the start over the cells that hold `open` and that touch it
/// along a side, a run of a row at a time: each is set to `mark`, and `visitRun(y, first, last)` sees every run. A
/// start that is not open floods nothing.
template <class Cell, class VisitRun>
void FloodRuns(std::vector<Cell>& cells, glm::ivec2 size, glm::ivec2 start, Cell open, Cell mark, VisitRun visitRun)
{
    std::vector<glm::ivec2> seeds{start};
    while (!seeds.empty())
    {
        const glm::ivec2 seed = seeds.back();
        seeds.pop_back();
        Cell* row = &cells[static_cast<std::size_t>(seed.y) * size.x];
        if (row[seed.x] != open)
            continue;
        int first = seed.x;
        int last = seed.x;
        while (first > 0 && row[first - 1] == open)
            --first;
        while (last + 1 < size.x && row[last + 1] == open)
            ++last;
        std::fill(row + first, row + last + 1, mark);
        visitRun(seed.y, first, last);
        // Each run of open cells beside this one, above and below, is a seed.
        for (const int y : {seed.y - 1, seed.y + 1})
        {
            if (y < 0 || y >= size.y)
                continue;
            const Cell* beside = &cells[static_cast<std::size_t>(y) * size.x];
            for (int x = first; x <= last; ++x)
            {
                if (beside[x] != open)
                    continue;
                seeds.emplace_back(x, y);
                while (x < last && beside[x + 1] == open)
                    ++x;
            }
        }
    }
}

} // namespace cellblock
