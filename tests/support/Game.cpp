/*
 * Runs the whole game against a sandbox backend in the same test, and gives tests the steps to
 * start it, reach the town, settle traffic and look at both sides. The sandbox is created once, on
 * first use, and outlives restarts of the application, so a restarted game meets the same server
 * state. Game time and real time are separate here: BeforeFrame holds a frame back in real time
 * until requests are answered, while the waits in the other methods mostly advance the game.
 */
#include "support/Game.h"

#include "platform/storage/Preferences.h"

#include "app/root/GameInitializer.h"
#include "app/root/SceneInstaller.h"
#include "auth/models/AuthUserModel.h"
#include "backend/clients/UserActionsBatchClient.h"
#include "platform/kits/Journal.h"
#include "platform/net/Network.h"
#include "platform/time/Clock.h"
#include "platform/wallet/StandIns.h"
#include "sandbox/buildings/Buildings.h"
#include "sandbox/core/Context.h"
#include "state/controllers/AccountController.h"
#include "state/models/AccountModel.h"
#include "world/views/map/HalvoraUIView.h"

namespace Trelk::Testing {
namespace {

using namespace Core;

/// How often, in game time, the sandbox looks at the clock by itself.
constexpr TimeSpan TickPeriod = std::chrono::milliseconds(500);

/// How long a frame waits, in real time, for the sandbox to answer what is in flight. Only a hang should reach it:
/// a sandbox starved of the processor by a loaded machine has taken more than twenty seconds over one answer.
constexpr std::chrono::minutes AnswerPatience(2);

} // namespace

Game::~Game() {
    // The application ends before the members are destroyed, so the sandbox is still there while
    // it shuts down.
    EndApplication();
    // The override is static and would otherwise carry over into the next test.
    Network::OverrideReachable({});
}

void Game::Launch(const std::string& account) {
    // Must come before Boot, which asks for the backend without naming an account: the first call
    // creates the sandbox and fixes its account.
    Backend(account);
    Boot();
    WaitForTown();
}

void Game::Boot(const std::string& scene) {
    // Points Configuration at the sandbox before LaunchGame reads it.
    Backend();
    RestartApplication();
    LaunchGame(App(), ThisDevice, Configuration, scene);
    if (auto& preferences = App().Project().Resolve<Preferences>();
        HasAnsweredRating && !preferences.HasKey("RateUsAlreadyShown")) {
        preferences.SetString("RateUsAlreadyShown", "True");
    }
}

bool Game::IsInTown() {
    const auto initializer = FindView<GameInitializer>();
    // The player may play once the first plot stands; tests wait for the whole town.
    const auto town = FindView<Core::HalvoraUIView>();
    // A missing map view does not hold this back, but a second loaded scene does, even when the
    // initializer is ready.
    return initializer && initializer->IsReady() && !(town && town->IsBuildingPlots()) &&
           App().GetScenes().LoadedNames().size() == 1 && !Resolve<SceneController>().IsLoading();
}

void Game::WaitForTown() {
    if (!AdvanceUntil([this] { return IsInTown(); })) {
        throw std::runtime_error(
            fmt::format("The town did not come up. The screen reads: {}", fmt::join(ShownTexts(), " | ")));
    }
    // Gives the player's socket up to a second to connect. The result is dropped, so a game
    // without a socket still counts as launched.
    std::ignore = AdvanceUntil([this] { return _sandbox->HasSocket(Uid()); }, Seconds(1));
}

void Game::ExpectBalancesAgree(std::string_view when) {
    Resolve<Core::AccountController>().RequestAccountUpdate();
    // Lets the answer to the request arrive before the balances are compared.
    Sync();
    // Goes by the resources the game holds, so one known only to the backend is not compared. A
    // mismatch is recorded and the loop goes on.
    for (const auto& resource : Resolve<Core::AccountModel>().Resources.Items()) {
        const auto& symbol = resource->Symbol.Value();
        EXPECT_DOUBLE_EQ(resource->Amount.Value(), Backend().Balance(symbol)) << symbol << when;
    }
}

void Game::ReturnToTown() {
    static constexpr std::array Buttons{"ErrorModal/Confirm", "MaintenanceModal/Confirm", "NotificationModal/OkButton",
                                        "OkButton", "Close"};
    std::vector<std::string> tapped;
    for (int attempt = 0; attempt < 40; ++attempt) {
        // May run out without reaching the town, since a dialog can stand in the way; the buttons
        // below deal with that.
        std::ignore = AdvanceUntil([this] { return IsInTown(); });
        Advance(Seconds(1));
        // Takes the first shown button in list order, so the named dialogs come before the general
        // "OkButton" and "Close". A shown button is tapped even if the town is already up.
        const auto* button = std::ranges::find_if(Buttons, [this](const char* path) { return IsShown(path); });
        if (button != Buttons.end()) {
            Tap(*button);
            tapped.emplace_back(*button);
        } else if (IsInTown()) {
            Sync();
            return;
        }
    }
    const auto initializer = FindView<GameInitializer>();
    throw std::runtime_error(fmt::format(
        "The game did not come back to the town (initialised: {}, buttons: {}, tapped: {}, scenes: {}, loading: {}). "
        "The screen reads: {}",
        initializer && initializer->IsReady(),
        fmt::join(Buttons | std::views::filter([this](const char* path) { return IsShown(path); }), ", "),
        fmt::join(tapped, ", "), fmt::join(App().GetScenes().LoadedNames(), ", "),
        Resolve<SceneController>().IsLoading(), fmt::join(ShownTexts(), " | ")));
}

void Game::Restart() {
    // Outside the town nothing is sent first, so actions still waiting there are not flushed by
    // this call.
    if (IsInTown()) {
        Sync();
    }
    Boot();
    WaitForTown();
}

void Game::Sync() {
    Await(Resolve<UserActionsBatchClient>().SendEverything());
    // Ticks after the actions have arrived, so that the sandbox works on their results at once,
    // before its next periodic tick.
    _sandbox->Tick();
    // Pushes and their acknowledgements travel in real time, and a frame must pass in between.
    for (int frame = 0; frame < 100 && _sandbox->UnacknowledgedPushes() > 0; ++frame) {
        App().ProcessEvents(std::chrono::milliseconds(5));
        Step();
    }
    Step();
}

TestSandbox& Game::Backend(const std::string& account) {
    // Later calls return the existing sandbox and ignore their account.
    if (!_sandbox) {
        _sandbox.emplace(Sandbox::ServerOptions{
            .Account = account,
            .ContentDirectory = ContentDirectory,
            .ReadyMadeWallet = ReadyMadeWalletIsThisDevices
                                   ? Wallets::StandIns().AccountWith(Wallets::WalletConnectApp).GetAddress().ToString()
                                   : ""});
        // The addresses are known only once the sandbox exists.
        Configuration.UseLocalBackend(_sandbox->HttpUrl(), _sandbox->SocketUrl());
    }
    return *_sandbox;
}

Container& Game::Services() {
    // Looked up on each call, so the answer follows scene changes; until the main scene is loaded,
    // the project's container serves.
    Scene* main = App().GetScenes().Find(GameScene::MainScene);
    return main ? main->Services() : App().Project();
}

std::string Game::Uid() {
    return Resolve<AuthUserModel>().UID.Value();
}

void Game::SetFocus(bool hasFocus) {
    App().HasFocus.Set(hasFocus);
    // Eight frames let the game react to the change before the test goes on.
    Advance(FrameLength * 8);
}

void Game::OpenMapAndCelebrate() {
    Tap("WorldButton");
    Advance(Seconds(3));
    Tap("ClaimSpot");
    Advance(Seconds(3));
    Tap("ClaimWorldMapSpotModal/Close");
    Advance(Seconds(1));
}

void Game::SetOnline(bool isOnline) {
    Network::OverrideReachable(isOnline);
}

void Game::SetBuildingLevel(const std::string& type, int level) {
    // Changes all of the player's buildings of that type, in the sandbox only; nothing here makes
    // the game fetch the new level.
    Backend().As(Uid(), [&](const Sandbox::Context& player) {
        for (auto& building : player.Own<Sandbox::PlayerBase>().Buildings) {
            if (building.Type == type) {
                building.Level = level;
            }
        }
    });
}

std::vector<Json> Game::Reports(std::string_view journal) const {
    return Journal(journal).Read();
}

std::vector<Json> Game::Tracked(std::string_view eventName) const {
    std::vector<Json> events;
    for (const Json& entry : Reports("analytics")) {
        if (entry["event"].AsString() == eventName) {
            events.push_back(entry["parameters"]);
        }
    }
    return events;
}

void Game::BeforeFrame() {
    if (!_sandbox) {
        return;
    }
    // The absolute difference also ticks after the clock is set back: from 10.0 s to 9.2 s is 0.8
    // s. A long jump gives one tick, not one for each period passed.
    if ((Clock::UtcNow() - _lastTick).Abs() >= TickPeriod) {
        _lastTick = Clock::UtcNow();
        _sandbox->Tick();
    }
    // Replies the sandbox holds back on purpose must not block the frame. With three requests in
    // flight and two held, it waits for one answer and then goes on.
    if (!Network::PumpUntil(
            [this] { return Network::InFlight() == 0 || Network::InFlight() <= _sandbox->HeldReplies(); },
            AnswerPatience)) {
        throw std::runtime_error("A request to the sandbox was never answered");
    }
}

} // namespace Trelk::Testing
