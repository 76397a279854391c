#include "app/models/Configurations.h"
#include "platform/engine/Application.h"
#include "platform/net/Http.h"
#include "platform/world/Camera.h"
#include "platform/world/Tilemap.h"
#include "ui/installers/WidgetInstallers.h"
#include "world/views/worldmap/NavigatableMap.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace Trelk::Testing {
namespace {

constexpr Seconds FrameLength{1.0 / 60};
constexpr int Bases = 300;

/// Under a display the window is shown, so that every frame is also drawn: with LIBGL_ALWAYS_SOFTWARE=1 under Xvfb
/// that is software OpenGL. Without one, frames are stepped and not drawn.
class Bench {
public:
    Bench() {
        // A window asks to be drawn through a timer of this many milliseconds: none, so that a frame is drawn at once.
        setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 1);
        // The bases' portraits would be fetched from here; the region is measured with the default one.
        _app.Project().BindInstance(std::make_shared<Core::EndpointConfiguration>());
        _app.Project().Bind<HttpClient>().As<IHttpClient>();
        Core::InstallSpriteCache(_app.Project());
        if (HasDisplay()) {
            _app.ShowWindow();
        }
    }

    Application& App() { return _app; }

    /// Runs a frame and, under a display, draws it.
    void Frame() {
        _app.Step(FrameLength);
        _app.ProcessEvents();
    }

    /// One region as the map page builds it: the painted terrain, and its players' bases on their own layer.
    Node OpenRegion() {
        const Node root = Template("probes/WorldMapRegion").Instantiate(_app.Project(), _app.Root());
        auto tile = std::make_shared<Tile>();
        tile->Object = Template("world/worldmap/WorldMapBase");
        const auto bases = root.FindDescendant("PlayerBases").Require<Tilemap>();
        for (int index = 0; index < Bases; ++index) {
            bases->SetTile({(index * 7) % 97 + 1, (index * 13) % 97 + 1}, tile);
        }
        Frame();
        return root;
    }

private:
    static bool HasDisplay() { return std::getenv("DISPLAY") != nullptr; }

    Application _app{HasDisplay() ? Application::Display::Window : Application::Display::Headless};
};

/// From the template to the first frame of a region with its bases. The target is 300 ms.
void OpenRegion(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Node region = bench.OpenRegion();
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
        region.Destroy();
        bench.App().Step(FrameLength);
    }
}
BENCHMARK(OpenRegion)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

/// One frame of panning across the middle of the region, with its terrain and bases, at an orthographic size of the
/// argument in tenths: 48 is the map's first view, 96 as far out as the player may zoom. The target is 16.7 ms, for
/// 60 frames a second.
void PanRegion(benchmark::State& state) {
    Bench bench;
    const Node region = bench.OpenRegion();
    Camera& camera = Camera::Main();
    camera.SetOrthographicSize(static_cast<float>(state.range(0)) / 10);
    const Vector3 middle = region.FindDescendant("Ground").Require<Tilemap>()->CellToWorld({50, 50});
    float travelled = 0;
    for (auto _ : state) {
        travelled = std::fmod(travelled + 0.4f, 40.f);
        camera.SetPosition(middle + Vector3{travelled - 20, 0, (travelled - 20) * 0.5f});
        bench.Frame();
    }
}
BENCHMARK(PanRegion)->Unit(benchmark::kMillisecond)->Arg(48)->Arg(96)->MinTime(2)->UseRealTime();

/// The same on a plain square map of the given side: a frame should cost the same whatever the size.
void PanMapOfSide(benchmark::State& state) {
    Bench bench;
    const Node region = bench.OpenRegion();
    region.FindDescendant("Terrain").SetActive(false);
    region.FindDescendant("PlayerBases").SetActive(false);
    const auto plain = region.FindDescendant("Plain").Require<Tilemap>();
    auto grass = std::make_shared<Tile>();
    grass->Look = Sprite("map/grass");
    const int side = static_cast<int>(state.range(0));
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            plain->SetTile({x, y}, grass);
        }
    }
    Camera& camera = Camera::Main();
    const Vector3 middle = plain->CellToWorld({side / 2, side / 2});
    float travelled = 0;
    for (auto _ : state) {
        travelled = std::fmod(travelled + 0.4f, 20.f);
        camera.SetPosition(middle + Vector3{travelled - 10, 0, 0});
        bench.Frame();
    }
}
BENCHMARK(PanMapOfSide)->Unit(benchmark::kMillisecond)->Arg(50)->Arg(100)->Arg(400)->MinTime(1)->UseRealTime();

} // namespace
} // namespace Trelk::Testing
