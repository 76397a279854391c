#include "app/controllers/SceneController.h"
#include "app/root/AppConfiguration.h"
#include "app/root/GameInitializer.h"
#include "app/root/SceneInstaller.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/kits/Device.h"
#include "platform/net/Network.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "sandbox/Server.h"
#include "town/views/overlays/FactoryUIView.h"
#include "ui/models/PageModel.h"
#include "ui/views/navigation/PageView.h"
#include "world/views/map/HalvoraUIView.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <unistd.h>

namespace Trelk::Testing {
namespace {

constexpr Seconds FrameLength{1.0 / 60};

/// The late-game town, signed in and on screen, against a sandbox of its own. In a window, every frame is also drawn.
class LateTown {
public:
    explicit LateTown(Application::Display display) : _app(Shown(display)) {
        std::filesystem::remove_all(_folder);
        SetDataDirectory(_folder);
        auto configuration = Core::AppConfiguration::Load();
        configuration.UseLocalBackend(_sandbox.HttpUrl(), _sandbox.SocketUrl());
        if (display == Application::Display::Window) {
            _app.ShowWindow();
        }
        Core::LaunchGame(_app, _device, configuration, Core::GameScene::InitScene);
        for (int frame = 0; frame < 6000 && !IsInTown(); ++frame) {
            Step();
        }
        if (!IsInTown()) {
            throw std::runtime_error("The town did not come up");
        }
        for (int frame = 0; frame < 120; ++frame) {
            Step();
        }
    }
    ~LateTown() { std::filesystem::remove_all(_folder); }

    /// One frame of the game's own work: input, updates, layout. In a window, the frame is then drawn.
    void Step() {
        Network::PumpUntil([] { return Network::InFlight() == 0; });
        Clock::Advance(std::chrono::round<std::chrono::milliseconds>(FrameLength));
        _app.Step(FrameLength);
        if (_display == Application::Display::Window) {
            _app.ProcessEvents();
        }
    }

    Application& App() { return _app; }

    Container& Services() {
        Scene* main = _app.GetScenes().Find(Core::GameScene::MainScene);
        return main ? main->Services() : _app.Project();
    }

private:
    Application::Display Shown(Application::Display display) {
        _display = display;
        // A window asks to be drawn through a timer of this many milliseconds: none, so that a frame is drawn at once.
        setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 1);
        return display;
    }

    bool IsInTown() {
        const auto initializer = _app.Root().GetComponentInChildren<Core::GameInitializer>();
        const auto town = _app.Root().GetComponentInChildren<Core::HalvoraUIView>();
        return initializer && initializer->IsReady() && !(town && town->IsBuildingPlots()) &&
               _app.GetScenes().LoadedNames().size() == 1;
    }

    std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / fmt::format("halvora-bench-data-{}", getpid());
    Sandbox::Server _sandbox{Sandbox::ServerOptions{.Account = "late"}};
    Device _device;
    Application::Display _display = Application::Display::Headless;
    Application _app;
};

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
/// that the page is opened. The target is 100 ms for each page.
void OpenEachPageFirstTime(benchmark::State& state) {
    LateTown town(Application::Display::Headless);
    auto& pages = town.Services().Resolve<Core::PageModel>();
    const auto isShown = [&](Core::Page page) {
        const auto views = town.App().Root().GetComponentsInChildren<Core::PageView>(Inactive::Include);
        return std::ranges::any_of(
            views, [&](const auto& view) { return view->GetPage() == page && view.GetNode().IsActiveInHierarchy(); });
    };
    std::vector<double> opening;
    for (auto _ : state) {
        for (const Core::Page page :
             {Core::Page::RESEARCH, Core::Page::WORKSHOP, Core::Page::PROFICIENCY, Core::Page::QUESTS, Core::Page::SHOP,
              Core::Page::EXCHANGE, Core::Page::BANK, Core::Page::VAULT, Core::Page::TRANSFER}) {
            const auto start = std::chrono::steady_clock::now();
            pages.CurrentPage.Set(page);
            for (int frame = 0; frame < 600 && !isShown(page); ++frame) {
                town.Step();
            }
            if (!isShown(page)) {
                state.SkipWithError(fmt::format("The page {} did not show", page).c_str());
                return;
            }
            opening.push_back(Seconds(std::chrono::steady_clock::now() - start).count() * 1000);
            pages.GoHome();
            for (int frame = 0; frame < 120; ++frame) {
                town.Step();
            }
        }
        state.SetIterationTime(std::accumulate(opening.begin(), opening.end(), 0.0) / 1000);
    }
    std::ranges::sort(opening);
    state.counters["median_ms"] = opening.at(opening.size() / 2);
    state.counters["slowest_ms"] = opening.back();
}
BENCHMARK(OpenEachPageFirstTime)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace Trelk::Testing
