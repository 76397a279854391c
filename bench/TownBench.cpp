#include "LateTown.h"
#include "platform/engine/Input.h"
#include "town/views/overlays/FactoryUIView.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <numeric>

namespace Trelk::Testing {
namespace {

/// Drags the town to and fro, a frame at a time, and gives each frame's length in seconds.
std::vector<double> DragAbout(benchmark::State& state, LateTown& town) {
    const Vector2 middle = Screen::Size() / 2;
    std::vector<double> frames;
    int frame = 0;
    town.App().SendPointer(Application::Pointer::Press, middle);
    for (auto _ : state) {
        // The town opens at its top: down over its plots and back up, every four seconds, as a player looks about.
        const float phase = static_cast<float>(frame++ % 240) / 240 * 2 * Math::Pi;
        town.App().SendPointer(Application::Pointer::Move,
                               middle + Vector2{std::sin(phase) * 100, (1 - std::cos(phase)) * 250});
        const auto start = std::chrono::steady_clock::now();
        town.Step();
        const double seconds = Seconds(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    town.App().SendPointer(Application::Pointer::Release, middle);
    return frames;
}

/// Frames of dragging the town, each timed alone, with nothing drawn. The target is 2 ms at the 99th percentile.
void PanTheLateTown(benchmark::State& state) {
    Clock::Freeze(DateTime::FromUnixMilliseconds(Clock::UtcNow().ToUnixMilliseconds()));
    LateTown town(Application::Display::Headless);
    // The town's factories, built or being built: the figure should grow no faster than their number.
    state.counters["factories"] =
        static_cast<double>(town.App().Root().GetComponentsInChildren<Core::FactoryUIView>(Inactive::Include).size());
    std::vector<double> frames = DragAbout(state, town);
    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames.at(frames.size() * 99 / 100) * 1000;
    state.counters["median_ms"] = frames.at(frames.size() / 2) * 1000;
    Clock::Release();
}
BENCHMARK(PanTheLateTown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1200);

/// The same in a window under a display, each frame drawn as well. The target is 60 frames a second.
void DrawThePanningTown(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("This needs a display");
        return;
    }
    Clock::Freeze(DateTime::FromUnixMilliseconds(Clock::UtcNow().ToUnixMilliseconds()));
    LateTown town(Application::Display::Window);
    const std::vector<double> frames = DragAbout(state, town);
    state.counters["fps"] = static_cast<double>(frames.size()) / std::accumulate(frames.begin(), frames.end(), 0.0);
    Clock::Release();
}
BENCHMARK(DrawThePanningTown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

} // namespace
} // namespace Trelk::Testing
