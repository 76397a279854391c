/*
 * Declares the component that carries the main scene through its start-up and reacts when the
 * player leaves and returns, with the work split into private steps. Start() and OnDestroy() are
 * reached through Component and SyncWithBackend() through IBackendSync, so other code has just the
 * constructor, the timeout, the ready flag and that sync call. The server-facing steps are tasks
 * that can be awaited one after another, while the local data, the HUD and the restart handler are
 * plain calls. The steps share borrowed services, and the one value declared here that changes is
 * the ready flag.
 */
#pragma once

#include "app/utils/BackendSync.h"
#include "platform/engine/Component.h"

namespace Trelk {
class Application;
class SignalBus;
class Device;
} // namespace Trelk

namespace Trelk::Core::inline Clients {
// These names must sit in the same inline namespaces as their definitions. Declared elsewhere,
// AccountClient would be a second, unrelated type, and the constructor would not accept the real
// one.
class AccountClient;
class AggregatedHalvoraClient;
class TutorialClient;
class IFirebaseAuthWrapper;
class IGraphQLClient;
class IWebSocketClient;
class MasterpieceClient;
class OnChainResourceClient;
class UserActionsBatchClient;
class WatchTokensClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Controllers {
class AccountController;
class AnalyticsController;
class HalvoraController;
class SceneController;
class SentryController;
class SoundManager;
class BadgeController;
class TutorialController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Utils {
class ErrorHandlerBuilder;
class FocusChangeProvider;
class IErrorHandler;
class VersionValidationErrorHandler;
} // namespace Trelk::Core::inline Utils

namespace Trelk::Core::inline Views {

class HalvoraMapView;
class HalvoraUIView;
class AccountLevelView;
class PlayerResourceBarView;
class PowerView;
class ZibCoinDisplayView;

/// Takes the main scene from empty to playable, and keeps it in step with the server when the player is away.
class GameInitializer : public Component, public IBackendSync {
public:
    // Held as Seconds, so the unit travels with the number 10, and constexpr, so it can be read
    // without an instance.
    static constexpr Seconds WAIT_FOR_UID_TIMEOUT{10};

    // Each dependency comes in by reference: it is borrowed, and must outlive this component.
    // GameInstaller binds the class without arguments, so a parameter added here also needs a
    // binding that the container can find.
    GameInitializer(Application& application, SignalBus& signalBus, Device& device, SceneController& sceneController,
                    SoundManager& soundManager, ModalFactory& modalFactory, FocusChangeProvider& focusChangeProvider,
                    ErrorHandlerBuilder& errorHandlerBuilder,
                    VersionValidationErrorHandler& versionValidationErrorHandler, IFirebaseAuthWrapper& auth,
                    IGraphQLClient& graphQLClient, IWebSocketClient& webSocketClient,
                    UserActionsBatchClient& userActionsBatchClient, AggregatedHalvoraClient& aggregatedHalvoraClient,
                    AccountClient& accountClient, OnChainResourceClient& onChainResourceClient,
                    WatchTokensClient& watchTokensClient, AccountController& accountController,
                    AnalyticsController& analyticsController, SentryController& sentryController,
                    AccountLevelView& accountLevelView, PowerView& powerView,
                    PlayerResourceBarView& playerResourceBarView, ZibCoinDisplayView& zibCoinDisplayView,
                    HalvoraController& halvoraController, TutorialClient& tutorialClient,
                    TutorialController& tutorialController, BadgeController& badgeController,
                    HalvoraMapView& halvoraMapView, HalvoraUIView& halvoraUIView, MasterpieceClient& masterpieceClient);

    /// Whether the start-up has run to its end.
    bool IsReady() const { return _isReady; }

    // Returns nothing, so a caller can ask for a sync but cannot await it or learn from the call
    // how it went.
    void SyncWithBackend() override;

private:
    void Start() override;
    void OnDestroy() override;

    // Start() has no task to hand back, so whoever calls it cannot await the start-up; IsReady()
    // is the way to ask whether it is over.
    Task<> StartUp();
    Task<> FetchRemoteData();
    Task<> FetchResourcesBalance();
    Task<> WaitForUid();
    /// What this device keeps (the tutorial's step, then the watched tokens), before anything is asked of the server.
    void FetchLocalData();
    Task<> Initialize();
    void InitializeHud();
    // Takes one task and gives back another, so a single wrapper can serve any of the fetches
    // above. The caller awaits the returned task, not the one it passed in.
    Task<> WithFetchErrorHandlers(Task<> fetch);
    std::shared_ptr<IErrorHandler> RestartHandler();

    void HandleFocusLost();
    // The length of the pause arrives as a flag, so what counts as long is judged before this is
    // called.
    Task<> HandleFocusGained(bool isLongPause);
    Task<> CatchUp(bool isLongPause);
    Task<> SendActionsAndQuit();

    // The references stand in the order of the constructor's parameters. They cannot be pointed
    // elsewhere later, which also rules out assigning one GameInitializer to another.
    Application& _application;
    SignalBus& _signalBus;
    Device& _device;
    SceneController& _sceneController;
    SoundManager& _soundManager;
    ModalFactory& _modalFactory;
    FocusChangeProvider& _focusChangeProvider;
    ErrorHandlerBuilder& _errorHandlerBuilder;
    VersionValidationErrorHandler& _versionValidationErrorHandler;
    IFirebaseAuthWrapper& _auth;
    IGraphQLClient& _graphQLClient;
    IWebSocketClient& _webSocketClient;
    UserActionsBatchClient& _userActionsBatchClient;
    AggregatedHalvoraClient& _aggregatedHalvoraClient;
    AccountClient& _accountClient;
    OnChainResourceClient& _onChainResourceClient;
    WatchTokensClient& _watchTokensClient;
    AccountController& _accountController;
    AnalyticsController& _analyticsController;
    SentryController& _sentryController;
    AccountLevelView& _accountLevelView;
    PowerView& _powerView;
    PlayerResourceBarView& _playerResourceBarView;
    ZibCoinDisplayView& _zibCoinDisplayView;
    HalvoraController& _halvoraController;
    TutorialClient& _tutorialClient;
    TutorialController& _tutorialController;
    BadgeController& _badgeController;
    HalvoraMapView& _halvoraMapView;
    HalvoraUIView& _halvoraUIView;
    MasterpieceClient& _masterpieceClient;
    // Set from construction, so IsReady() answers false even before Start() has run.
    bool _isReady = false;
};

} // namespace Trelk::Core::inline Views
