#include "app/host/ContentFolders.h"
#include "engine/data/Content.h"
#include "game/composition/GameConfigs.h"
#include "game/composition/check/ContentCheck.h"

#include <benchmark/benchmark.h>

namespace cellblock
{

namespace
{

/// The whole check of the shipped content, from its files on, as the build runs it.
void CheckShippedContent(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
    {
        Content content(ContentFolders());
        const GameConfigs configs(content);
        CheckContent(content, configs);
    }
}

BENCHMARK(CheckShippedContent)->Name("check/shipped_content")->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace cellblock
