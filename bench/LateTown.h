#pragma once

#include "app/root/AppConfiguration.h"
#include "app/root/GameInitializer.h"
#include "app/root/SceneInstaller.h"
#include "platform/engine/Application.h"
#include "platform/kits/Device.h"
#include "platform/net/Network.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "sandbox/Server.h"
#include "world/views/map/HalvoraUIView.h"

#include <filesystem>
#include <unistd.h>

namespace Trelk::Testing {

inline constexpr Seconds FrameLength{1.0 / 60};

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
    void Step(Seconds length = FrameLength) {
        Network::PumpUntil([] { return Network::InFlight() == 0; });
        Clock::Advance(std::chrono::round<std::chrono::milliseconds>(length));
        _app.Step(length);
        if (_display == Application::Display::Window) {
            _app.ProcessEvents();
        }
    }

    Application& App() { return _app; }

    /// A service of the main scene.
    template <class T>
    T& Resolve() {
        return _app.GetScenes().Find(Core::GameScene::MainScene)->Services().Resolve<T>();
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

} // namespace Trelk::Testing
