/*
 * Brings the town from an empty scene to a playable state and keeps it in step with the server
 * afterwards. Start subscribes to closing and focus events and launches an asynchronous start-up,
 * which waits for the player's UID, fetches the remote state, opens the live connection and then
 * initializes the views. Losing focus pauses and flushes the queued player actions; regaining it
 * catches up with the server before the uploads resume. The flag _isReady separates start-up,
 * where a failed fetch leads to a restart, from later catch-ups, which are more lenient.
 */
#include "app/root/GameInitializer.h"

#include "app/controllers/SceneController.h"
#include "app/controllers/SoundManager.h"
#include "app/signals/Signals.h"
#include "app/utils/DeviceUtils.h"
#include "app/utils/FocusChangeProvider.h"
#include "app/utils/Utils.h"
#include "auth/clients/IFirebaseAuthWrapper.h"
#include "backend/clients/AggregatedHalvoraClient.h"
#include "backend/clients/IGraphQLClient.h"
#include "backend/clients/IWebSocketClient.h"
#include "backend/clients/UserActionsBatchClient.h"
#include "backend/utils/ErrorHandlers.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/clients/WatchTokensClient.h"
#include "economy/views/shop/ZibCoinDisplayView.h"
#include "engagement/clients/TutorialClient.h"
#include "engagement/controllers/BadgeController.h"
#include "engagement/controllers/TutorialController.h"
#include "masterpieces/clients/MasterpieceClient.h"
#include "platform/engine/Application.h"
#include "platform/reactive/ScopeExit.h"
#include "services/controllers/AnalyticsController.h"
#include "services/controllers/SentryController.h"
#include "state/clients/AccountClient.h"
#include "state/controllers/AccountController.h"
#include "town/views/PowerView.h"
#include "ui/factories/ModalFactory.h"
#include "ui/views/progress/AccountLevelView.h"
#include "ui/views/resources/PlayerResourceBarView.h"
#include "world/views/map/HalvoraUIView.h"

namespace Trelk::Core::inline Views {
namespace {

/// How long a closing window waits for the last actions to reach the server.
constexpr Seconds LongestGoodbye{3};
/// The start-up answer has brought the masterpieces; from then on they are fetched this often.
constexpr int64_t ActiveMasterpiecesPollingInterval = 120000;

} // namespace

HALVORA_COMPONENT(GameInitializer);

// Stores references and does no work. The services are not owned, so they must outlive this
// component.
GameInitializer::GameInitializer(
    Application& application, SignalBus& signalBus, Device& device, SceneController& sceneController,
    SoundManager& soundManager, ModalFactory& modalFactory, FocusChangeProvider& focusChangeProvider,
    ErrorHandlerBuilder& errorHandlerBuilder, VersionValidationErrorHandler& versionValidationErrorHandler,
    IFirebaseAuthWrapper& auth, IGraphQLClient& graphQLClient, IWebSocketClient& webSocketClient,
    UserActionsBatchClient& userActionsBatchClient, AggregatedHalvoraClient& aggregatedHalvoraClient,
    AccountClient& accountClient, OnChainResourceClient& onChainResourceClient, WatchTokensClient& watchTokensClient,
    AccountController& accountController, AnalyticsController& analyticsController, SentryController& sentryController,
    AccountLevelView& accountLevelView, PowerView& powerView, PlayerResourceBarView& playerResourceBarView,
    ZibCoinDisplayView& zibCoinDisplayView, HalvoraController& halvoraController, TutorialClient& tutorialClient,
    TutorialController& tutorialController, BadgeController& badgeController, HalvoraMapView& halvoraMapView,
    HalvoraUIView& halvoraUIView, MasterpieceClient& masterpieceClient)
    : _application(application),
      _signalBus(signalBus),
      _device(device),
      _sceneController(sceneController),
      _soundManager(soundManager),
      _modalFactory(modalFactory),
      _focusChangeProvider(focusChangeProvider),
      _errorHandlerBuilder(errorHandlerBuilder),
      _versionValidationErrorHandler(versionValidationErrorHandler),
      _auth(auth),
      _graphQLClient(graphQLClient),
      _webSocketClient(webSocketClient),
      _userActionsBatchClient(userActionsBatchClient),
      _aggregatedHalvoraClient(aggregatedHalvoraClient),
      _accountClient(accountClient),
      _onChainResourceClient(onChainResourceClient),
      _watchTokensClient(watchTokensClient),
      _accountController(accountController),
      _analyticsController(analyticsController),
      _sentryController(sentryController),
      _accountLevelView(accountLevelView),
      _powerView(powerView),
      _playerResourceBarView(playerResourceBarView),
      _zibCoinDisplayView(zibCoinDisplayView),
      _halvoraController(halvoraController),
      _tutorialClient(tutorialClient),
      _tutorialController(tutorialController),
      _badgeController(badgeController),
      _halvoraMapView(halvoraMapView),
      _halvoraUIView(halvoraUIView),
      _masterpieceClient(masterpieceClient) {}

// Subscriptions come before StartUp, so a close request or a focus change during loading is
// handled as well. StartUp is not awaited: Start returns while loading continues over later
// frames.
void GameInitializer::Start() {
    using namespace PerformanceTierHandler;
    _application.SetTargetFrameRate(GetTargetFrameRateByPerformanceTier(GetDevicePerformanceTier(_device)));
    _application.CloseRequested.Subscribe(Life(), [this] { SendActionsAndQuit(); });
    _focusChangeProvider.OnFocusGained.Subscribe(Life(), [this](bool isLongPause) { HandleFocusGained(isLongPause); });
    _focusChangeProvider.OnFocusLost.Subscribe(Life(), [this] { HandleFocusLost(); });
    // Has to precede StartUp, whose fetches should already carry the version.
    _graphQLClient.AddHeader({"x-app-version", _device.ApplicationVersion});
    _modalFactory.PreLoadModalPrefabs();
    LogExceptionIfFaulted(StartUp());
}

void GameInitializer::OnDestroy() {
    _webSocketClient.Disconnect();
    _soundManager.DisableBackgroundSound();
}

void GameInitializer::SyncWithBackend() {
    LogExceptionIfFaulted(FetchRemoteData());
}

// The order matters: local data needs no UID, remote data does, and the views are initialized once
// the remote data has been requested and awaited. Failures outside the wrapped steps end in the
// log through Start.
Task<> GameInitializer::StartUp() {
    FetchLocalData();
    co_await NextFrame();
    co_await WithErrorHandler(WaitForUid(), RestartHandler());
    co_await FetchRemoteData();
    // The socket and the polling start after the first full fetch, so they add to a loaded state
    // instead of racing with it.
    _webSocketClient.Activate();
    _masterpieceClient.StartActiveMasterpiecesPolling(ActiveMasterpiecesPollingInterval);
    co_await WithErrorHandler(Initialize(), RestartHandler());
    _analyticsController.TrackEvent("game_ready");
    _sentryController.ReConfigureSentry();
    // Set last, so a focus change during loading still takes the strict path in FetchRemoteData.
    _isReady = true;
    Log::Info("The town is ready");
}

Task<> GameInitializer::FetchRemoteData() {
    // StartUp has waited already, but SyncWithBackend and CatchUp come here directly. With a known
    // UID this returns without waiting a frame.
    co_await WaitForUid();
    // Without the server's time the town cannot start; once it plays, a failed catch-up leaves it as it is.
    if (_isReady) {
        // A failure here is thrown to the caller and skips the fetches below; SyncWithBackend and
        // HandleFocusGained log it.
        co_await _aggregatedHalvoraClient.FetchServerTime();
    } else {
        co_await WithFetchErrorHandlers(_aggregatedHalvoraClient.FetchServerTime());
    }
    // Both requests are under way before either is awaited, so the wait lasts as long as the
    // slower one, not the sum: 2 s and 3 s take about 3 s.
    const Task<> state = LogExceptionIfFaulted(_aggregatedHalvoraClient.FetchHalvora());
    const Task<> configuration = LogExceptionIfFaulted(_aggregatedHalvoraClient.FetchHalvoraConfiguration());
    co_await WithFetchErrorHandlers(WithLoadingStatus(WhenAll({state, configuration})));
    // Fetched after the main state, and allowed to fail: the error is logged and the caller
    // carries on.
    co_await WhenDone(LogExceptionIfFaulted(_onChainResourceClient.FetchOnChainResources()));
}

Task<> GameInitializer::FetchResourcesBalance() {
    co_await WaitForUid();
    co_await _accountController.RequestResourcesBalanceUpdate();
}

// Polls once per frame until the UID is filled in elsewhere. The UID is tested before the
// deadline, so one that arrives in the very last frame still counts.
Task<> GameInitializer::WaitForUid() {
    const double deadline = Frame::Time() + WAIT_FOR_UID_TIMEOUT.count();
    while (_accountClient.UID().empty()) {
        if (Frame::Time() >= deadline) {
            throw std::runtime_error("Failed to fetch UID");
        }
        co_await NextFrame();
    }
}

void GameInitializer::FetchLocalData() {
    _tutorialClient.GetTutorialData();
    _watchTokensClient.InitializeData();
}

void GameInitializer::InitializeHud() {
    _accountLevelView.Initialize();
    _powerView.Initialize();
    _playerResourceBarView.Initialize();
    _zibCoinDisplayView.Initialize();
}

// The HUD comes first and the map UI is awaited, so the tutorial and badges start on views that
// exist. Inactive scenes are unloaded, and the background sound begins, after that.
Task<> GameInitializer::Initialize() {
    InitializeHud();
    co_await _halvoraUIView.Initialize(_halvoraMapView, _halvoraController);
    _tutorialController.Initialize();
    _badgeController.Initialize();
    _sceneController.UnloadInactiveScenes();
    _soundManager.EnableBackgroundSound();
}

// The version check is the inner handler and sees a failure first; the restart handler wraps it
// and deals with what gets past it.
Task<> GameInitializer::WithFetchErrorHandlers(Task<> fetch) {
    return WithErrorHandler(WithErrorHandler(std::move(fetch), _versionValidationErrorHandler), RestartHandler());
}

// The action returns to the initial scene, which begins loading from the start. A new handler is
// built for each use.
std::shared_ptr<IErrorHandler> GameInitializer::RestartHandler() {
    return _errorHandlerBuilder.WithMessage("Failed to fetch halvora")
        .SetAction(Life(), [this] { _sceneController.LoadScene(GameScene::InitScene, false); })
        .Create();
}

// The pause comes first, then one explicit flush sends what is queued, since the application may
// not get another chance while in the background.
void GameInitializer::HandleFocusLost() {
    _userActionsBatchClient.Pause();
    LogExceptionIfFaulted(_userActionsBatchClient.FlushAsync());
}

Task<> GameInitializer::HandleFocusGained(bool isLongPause) {
    // Play goes on even if catching up fails, so the uploads must too.
    co_await WhenDone(LogExceptionIfFaulted(CatchUp(isLongPause)));
    // Catching up takes time, and focus may be lost again meanwhile. Resuming then would undo the
    // pause that HandleFocusLost has just made.
    if (_application.HasFocus.Value()) {
        _userActionsBatchClient.Resume();
    }
}

// The token is refreshed first because it may have expired during the pause; if that throws, the
// later steps are skipped. A short pause updates just the resource balance, a long one fetches the
// whole state. The reconnection is not awaited, so uploads can resume before the socket is up.
Task<> GameInitializer::CatchUp(bool isLongPause) {
    co_await _auth.RefreshIdToken();
    co_await (isLongPause ? FetchRemoteData() : FetchResourcesBalance());
    LogExceptionIfFaulted(_webSocketClient.Connect(false));
}

Task<> GameInitializer::SendActionsAndQuit() {
    // Quits however the coroutine ends, by success, timeout or exception. It captures the
    // application itself rather than this, so it does not rely on the component still existing.
    const ScopeExit quit([&application = _application] { application.Quit(); });
    _signalBus.Fire<GameClosingSignal>();
    // Whichever finishes first ends the wait: if sending takes 1 s the window closes after 1 s,
    // and if the server does not answer, after 3 s.
    co_await WhenAny({WithLoadingStatus(_userActionsBatchClient.SendEverything()), Delay(LongestGoodbye)});
}

} // namespace Trelk::Core::inline Views
