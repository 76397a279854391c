#include "LateTown.h"
#include "auth/clients/ProfileClient.h"
#include "auth/factories/AuthModals.h"
#include "auth/factories/SettingsModals.h"
#include "auth/models/AuthUserModel.h"
#include "engagement/factories/EngagementModals.h"
#include "platform/async/Frame.h"
#include "platform/engine/Input.h"
#include "platform/reactive/Lifetime.h"
#include "state/models/LandPlotRepository.h"
#include "town/factories/TownModals.h"
#include "ui/factories/ModalFactory.h"
#include "ui/models/PageModel.h"
#include "world/controllers/FriendHalvoraController.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <malloc.h>

namespace Trelk::Testing {
namespace {

using namespace Core;

/// A frame of the tour. Animations and the clock follow virtual time, so longer frames play the same quarter hour;
/// what each frame draws is still drawn.
constexpr Seconds TourFrame{0.1};

/// A figure of this process's memory from /proc/self/status, in megabytes: "VmRSS" or "VmHWM".
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    return 0;
}

/// A player who goes through the pages and modals of the late town, visits a friend and trades, on virtual time.
class Tour {
public:
    explicit Tour(LateTown& town) : _town(town) {}

    Seconds Played() const { return _played; }
    int Trades() const { return _traded; }

    void Round() {
        for (const Page page :
             {Page::RESEARCH, Page::WORKSHOP, Page::PROFICIENCY, Page::EXCHANGE, Page::BANK, Page::VAULT}) {
            Go(page);
            Modals().CreatePageInfoOverlay(page);
            Play(Seconds(2));
            Close();
            GoHome();
        }
        for (const Page page : {Page::TRANSFER, Page::SHOP, Page::QUESTS, Page::GLOBAL_WORLD_MAP}) {
            Go(page);
            GoHome();
        }
        Trade();
        VisitFriend();
        OpenTownModals();
    }

private:
    ModalFactory& Modals() { return _town.Resolve<ModalFactory>(); }

    void Play(Seconds length) {
        for (Seconds left = length; left > Seconds(0); left -= TourFrame) {
            _town.Step(TourFrame);
            _played += TourFrame;
        }
    }

    void Go(Page page) {
        _town.Resolve<PageModel>().CurrentPage.Set(page);
        Play(Seconds(3));
    }

    void GoHome() {
        _town.Resolve<PageModel>().GoHome();
        Play(Seconds(2));
    }

    /// A tap in the middle of the shown node of that name below the shown node of the other.
    bool Tap(std::string_view page, std::string_view name) {
        const Node shown = _town.App().Root().FindDescendant(page, Inactive::Skip);
        const Node node = shown ? shown.FindDescendant(name, Inactive::Skip) : Node();
        if (!node) {
            return false;
        }
        TapAt(node.ScreenRect().Center());
        return true;
    }

    /// Closes the open modals as a player does, with their close buttons; one without takes a tap beside it, here
    /// its removal.
    void Close() {
        const Node canvas = _town.App().Root().FindDescendant("ModalCanvas");
        for (int index = canvas.ChildCount() - 1; index >= 0; --index) {
            const Node modal = canvas.ChildAt(index);
            const Node close = modal.FindDescendant("Close", Inactive::Skip);
            if (modal.IsActiveInHierarchy() && close) {
                TapAt(close.ScreenRect().Center());
            }
        }
        Play(Seconds(1));
        Modals().CloseAllModals();
        for (int index = canvas.ChildCount() - 1; index >= 0; --index) {
            canvas.ChildAt(index).Destroy();
        }
        Play(TourFrame);
    }

    void TapAt(Vector2 place) {
        _town.App().SendPointer(Application::Pointer::Press, place);
        Play(TourFrame);
        _town.App().SendPointer(Application::Pointer::Release, place);
        Play(TourFrame);
    }

    /// Gives a little earth for coins on the exchange page, as a player types it.
    void Trade() {
        Go(Page::EXCHANGE);
        if (Tap("ExchangePage", "Give")) {
            _town.App().SendText("0.5");
            Play(Seconds(1));
            _traded += Tap("ExchangePage", "Swap") ? 1 : 0;
            Play(Seconds(10));
        }
        GoHome();
    }

    void VisitFriend() {
        auto profile = _town.Resolve<ProfileClient>().GetFullProfile("rival-0");
        Await(profile);
        if (!profile.IsSucceeded()) {
            return;
        }
        auto visit = _town.Resolve<FriendHalvoraController>().VisitFriendHalvora(profile.Result());
        Await(visit);
        Play(Seconds(8));
        GoHome();
        Play(Seconds(4));
    }

    void OpenTownModals() {
        const std::vector<std::function<void()>> modals{
            [this] { CreateSettingsView(Modals()); },
            [this] { CreateBatteryFillModal(Modals(), "batteryFill_BatteryHUDTap"); },
            [this] { CreateProfileModal(Modals(), _town.Resolve<AuthUserModel>().UID.Value()); },
            [this] { CreateAccountWalletModal(Modals()); },
            [this] { CreateRateUsModal(Modals()); },
            [this] { CreateFeedbackModal(Modals()); },
            [this] {
                if (const auto areas = _town.Resolve<LandPlotRepository>().GetAllAreasBySymbol("MUD"); !areas.empty()) {
                    CreateWorkerHutModal(Modals(), areas.at(0));
                }
            },
        };
        for (const auto& open : modals) {
            open();
            Play(Seconds(3));
            Close();
        }
    }

    template <class T>
    void Await(const Task<T>& task) {
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) {
            Play(TourFrame);
        }
    }

    LateTown& _town;
    Seconds _played{};
    int _traded = 0;
};

/// The late town in a window, settled as after a launch, then played for a quarter hour through its pages and
/// modals (HALVORA_TOUR_MINUTES for another length). The target: the resident memory at the end within a tenth of that
/// at the start. HALVORA_TOUR_VERBOSE=1 prints the figures after each round.
void PlayAQuarterHour(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("This needs a display");
        return;
    }
    const char* minutes = std::getenv("HALVORA_TOUR_MINUTES");
    const Seconds length(60 * (minutes ? std::stod(minutes) : 15));
    const auto report = [verbose = std::getenv("HALVORA_TOUR_VERBOSE") != nullptr](Seconds played) {
        if (verbose) {
            std::fprintf(stderr, "%4.0f s: %3.0f MB resident, %3.0f MB on the heap, %d ties, %d scheduled\n",
                         played.count(), StatusMegabytes("VmRSS"),
                         static_cast<double>(mallinfo2().uordblks) / (1024 * 1024), Detail::Tie::LiveCount(),
                         Frame::ScheduledCount());
        }
    };
    Clock::Freeze(DateTime::FromUnixMilliseconds(Clock::UtcNow().ToUnixMilliseconds()));
    for (auto _ : state) {
        LateTown town(Application::Display::Window);
        Tour tour(town);
        // The first syncs, the pictures and the sounds, as the launch's figure waits for them.
        for (int frame = 0; frame < 100; ++frame) {
            town.Step(TourFrame);
        }
        state.counters["start_MB"] = StatusMegabytes("VmRSS");
        report(tour.Played());
        while (tour.Played() < length) {
            tour.Round();
            report(tour.Played());
        }
        state.counters["end_MB"] = StatusMegabytes("VmRSS");
        state.counters["peak_MB"] = StatusMegabytes("VmHWM");
        state.counters["trades"] = tour.Trades();
    }
    Clock::Release();
}
BENCHMARK(PlayAQuarterHour)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace Trelk::Testing
