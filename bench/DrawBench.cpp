#include "app/host/ContentFolders.h"
#include "app/host/Window.h"
#include "bench/FullPrison.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/units/player/PlayerView.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace cellblock
{

namespace
{

constexpr int PLACES_TRIED = 60;
constexpr int FRAMES_TO_SETTLE = 90;

void StandAt(FullPrison& prison, Vec3 place)
{
    prison.GetGame().Get<PlayerView>().SetPosition(place);
    for (int frame = 0; frame < FRAMES_TO_SETTLE; ++frame)
        prison.Step();
}

/// Takes the ghosts away: nobody shows through what covers him.
void HideGhosts(Game& game)
{
    // The world lists them for drawing, which only reads them; they are the scene's own.
    for (const MeshRenderer* renderer : game.GetEngine().Graphics().Renderers)
        const_cast<MeshRenderer*>(renderer)->ShowsThrough = SeenThrough::Nothing; // NOLINT(*-const-cast)
}

/// A whole frame, drawn to its last pixel, from the place with the most triangles in view. The counters are the most
/// that any of the places tried has shown. The first frame, which the game draws under the loading window, also casts
/// every shadow of the level, and is counted apart. Without ghosts, every frame is drawn as if nobody showed through.
void BusiestView(benchmark::State& state, bool withGhosts)
{
    Content content(ContentFolders());
    const Window context{Window::Offscreen()};
    Renderer renderer(content);
    FullPrison prison(content);
    prison.WarmUp();
    const DrawStats first = renderer.Draw(prison.GetGame().GetEngine());
    renderer.Finish();

    DrawStats most;
    const auto draw = [&] {
        if (!withGhosts)
            HideGhosts(prison.GetGame());
        const DrawStats stats = renderer.Draw(prison.GetGame().GetEngine());
        renderer.Finish();
        most.DrawCalls = std::max(most.DrawCalls, stats.DrawCalls);
        return std::exchange(most.Triangles, std::max(most.Triangles, stats.Triangles)) < stats.Triangles;
    };

    Vec3 busiest;
    for (int i = 0; i < PLACES_TRIED; ++i)
    {
        const Vec3 place = prison.RandomPlace();
        StandAt(prison, place);
        if (draw())
            busiest = place;
    }

    StandAt(prison, busiest);
    for ([[maybe_unused]] auto _ : state)
    {
        prison.Step();
        draw();
    }
    if (const char* folder = std::getenv("CELLBLOCK_DRAW_PICTURES"))
        renderer.Capture().SavePng(std::filesystem::path(folder) /
                                   (withGhosts ? "busiest_view.png" : "busiest_view_without_ghosts.png"));
    state.counters["draw_calls"] = most.DrawCalls;
    state.counters["triangles"] = most.Triangles;
    state.counters["first_frame_draw_calls"] = first.DrawCalls;
    state.counters["frames_per_second"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    state.SetLabel(renderer.DeviceName());
}

BENCHMARK_CAPTURE(BusiestView, , true)
    ->Name("draw/busiest_view")
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BusiestView, , false)
    ->Name("draw/busiest_view_without_ghosts")
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

} // namespace cellblock
