#include "LateTown.h"
#include "platform/engine/Input.h"
#include "town/views/overlays/FactoryUIView.h"
#include "ui/models/PageModel.h"
#include "ui/views/navigation/PageView.h"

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

/// From the tap on a feature page's button to the frame in which the page shows and its entrance starts, the first time
/// that the page is opened, and then again after the player has been home. The target is 100 ms for each page.
void OpenEachPageFirstTime(benchmark::State& state) {
    LateTown town(Application::Display::Headless);
    auto& pages = town.Resolve<Core::PageModel>();
    const auto isShown = [&](Core::Page page) {
        const auto views = town.App().Root().GetComponentsInChildren<Core::PageView>(Inactive::Include);
        return std::ranges::any_of(
            views, [&](const auto& view) { return view->GetPage() == page && view.GetNode().IsActiveInHierarchy(); });
    };
    std::vector<double> opening;
    std::vector<double> again;
    for (auto _ : state) {
        for (std::vector<double>* times : {&opening, &again}) {
            for (const Core::Page page :
                 {Core::Page::RESEARCH, Core::Page::WORKSHOP, Core::Page::PROFICIENCY, Core::Page::QUESTS,
                  Core::Page::SHOP, Core::Page::EXCHANGE, Core::Page::BANK, Core::Page::VAULT, Core::Page::TRANSFER}) {
                const auto start = std::chrono::steady_clock::now();
                pages.CurrentPage.Set(page);
                for (int frame = 0; frame < 600 && !isShown(page); ++frame) {
                    town.Step();
                }
                if (!isShown(page)) {
                    state.SkipWithError(fmt::format("The page {} did not show", page).c_str());
                    return;
                }
                times->push_back(Seconds(std::chrono::steady_clock::now() - start).count() * 1000);
                pages.GoHome();
                for (int frame = 0; frame < 120; ++frame) {
                    town.Step();
                }
            }
        }
        state.SetIterationTime(std::accumulate(opening.begin(), opening.end(), 0.0) / 1000);
    }
    std::ranges::sort(opening);
    std::ranges::sort(again);
    state.counters["median_ms"] = opening.at(opening.size() / 2);
    state.counters["slowest_ms"] = opening.back();
    state.counters["again_median_ms"] = again.at(again.size() / 2);
    state.counters["again_slowest_ms"] = again.back();
}
BENCHMARK(OpenEachPageFirstTime)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace Trelk::Testing
