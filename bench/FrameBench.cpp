#include "app/host/ContentFolders.h"
#include "bench/Allocations.h"
#include "bench/FullPrison.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <glm/gtc/type_ptr.hpp>

namespace cellblock
{

namespace
{

constexpr int CROWD = 60;

/// People come and go, and their number is not to fall below that of the crowd.
constexpr int PEOPLE = CROWD + 5;

/// Three minutes of play.
constexpr int FRAMES = 10'800;

struct Census
{
    double People = 0;
    double Walkers = 0;
};

/// The averages over the frames to come.
Census TakeCensus(FullPrison& prison)
{
    Census census;
    for (int frame = 0; frame < FRAMES; ++frame)
    {
        prison.Step();
        census.People += prison.People();
        census.Walkers += prison.Walkers();
    }
    return {census.People / FRAMES, census.Walkers / FRAMES};
}

/// One frame without drawing, with `factor` times the people of a full prison and the same share of them walking.
void FullPrisonFrame(benchmark::State& state, int factor)
{
    Content content(ContentFolders());
    FullPrison prison(content);
    prison.WarmUp();
    prison.AddPeople(0, std::max(0, PEOPLE - prison.People()));
    const Census full = TakeCensus(prison);
    prison.AddPeople(static_cast<int>(std::lround((full.People - full.Walkers) * (factor - 1))),
                     static_cast<int>(std::lround(full.Walkers * (factor - 1))));
    prison.WarmUp();

    // Setting CELLBLOCK_TRACE_ALLOCATIONS says where each allocation of the frames measured comes from.
    const bool tracing = std::getenv("CELLBLOCK_TRACE_ALLOCATIONS") != nullptr;
    const std::int64_t allocationsBefore = AllocationCount();
    TraceAllocations(tracing);
    for ([[maybe_unused]] auto _ : state)
        prison.Step();
    TraceAllocations(false);
    state.counters["allocations"] = static_cast<double>(AllocationCount() - allocationsBefore) / FRAMES;
    if (tracing)
        PrintAllocationTraces(FRAMES);

    const Census after = TakeCensus(prison);
    state.counters["people"] = after.People;
    state.counters["walking"] = after.Walkers;
}

/// The yardstick: DetourCrowd alone, walking agents over the level's mesh with avoidance.
void BareCrowdFrame(benchmark::State& state)
{
    constexpr float RADIUS = 0.1f;
    constexpr float ARRIVED = 0.2f;

    Content content(ContentFolders());
    FullPrison prison(content);
    const NavMesh& mesh = *prison.GetGame().GetEngine().GetNavigation().Mesh();

    dtCrowd crowd;
    crowd.init(CROWD, RADIUS, &mesh.Polygons());
    const dtCrowdAgentParams params{.radius = RADIUS,
                                    .height = 0.45f,
                                    .maxAcceleration = 8,
                                    .maxSpeed = 1,
                                    .collisionQueryRange = RADIUS * 12,
                                    .pathOptimizationRange = RADIUS * 30,
                                    .separationWeight = 2,
                                    .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE};
    const auto sendOn = [&](int agent) {
        const NavMesh::Place goal = mesh.Nearest(prison.RandomPlace());
        crowd.requestMoveTarget(agent, goal.On, glm::value_ptr(goal.Point));
    };
    for (int i = 0; i < CROWD; ++i)
        sendOn(crowd.addAgent(glm::value_ptr(prison.RandomPlace()), &params));

    for ([[maybe_unused]] auto _ : state)
    {
        crowd.update(FRAME_TIME, nullptr);
        for (int i = 0; i < CROWD; ++i)
        {
            const dtCrowdAgent& agent = *crowd.getAgent(i);
            if (glm::distance(glm::make_vec3(agent.npos), glm::make_vec3(agent.targetPos)) < ARRIVED)
                sendOn(i);
        }
    }
}

/// From the content's files to the first frame of play, with a late save. The content is hashed, and being the shipped
/// content it is not checked.
void StartToPlay(benchmark::State& state)
{
    FullPrison::Save();
    for ([[maybe_unused]] auto _ : state)
    {
        Content content(ContentFolders());
        const FullPrison prison(content);
    }
}

BENCHMARK(BareCrowdFrame)->Name("frame/bare_crowd")->Iterations(FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPrisonFrame, , 1)->Name("frame/full_prison")->Iterations(FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullPrisonFrame, , 4)
    ->Name("frame/full_prison_x4")
    ->Iterations(FRAMES)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StartToPlay)->Name("start/to_play")->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace cellblock
