#pragma once

#include "app/utils/BackendSync.h"
#include "platform/engine/Component.h"

namespace Trelk {
class Application;
class SignalBus;
class Device;
} // namespace Trelk

namespace Trelk::Core::inline Clients {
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
    static constexpr Seconds WAIT_FOR_UID_TIMEOUT{10};

    /// Whether the start-up has run to its end.
    bool IsReady() const { return _isReady; }

    void SyncWithBackend() override;

private:
    void Start() override;
    void OnDestroy() override;

    Task<> StartUp();
    Task<> FetchRemoteData();
    Task<> FetchResourcesBalance();
    Task<> WaitForUid();
    /// What this device keeps, before anything is asked of the server.
    void LoadLocalData();
    Task<> Initialize();
    void InitializeHud();
    Task<> WithFetchErrorHandlers(Task<> fetch);
    std::shared_ptr<IErrorHandler> RestartHandler();

    void HandleFocusLost();
    Task<> HandleFocusGained(bool isLongPause);
    Task<> CatchUp(bool isLongPause);
    Task<> SendActionsAndQuit();

    Injected<Application> _application;
    Injected<SignalBus> _signalBus;
    Injected<Device> _device;
    Injected<SceneController> _sceneController;
    Injected<SoundManager> _soundManager;
    Injected<ModalFactory> _modalFactory;
    Injected<FocusChangeProvider> _focusChangeProvider;
    Injected<ErrorHandlerBuilder> _errorHandlerBuilder;
    Injected<VersionValidationErrorHandler> _versionValidationErrorHandler;
    Injected<IFirebaseAuthWrapper> _auth;
    Injected<IGraphQLClient> _graphQLClient;
    Injected<IWebSocketClient> _webSocketClient;
    Injected<UserActionsBatchClient> _userActionsBatchClient;
    Injected<AggregatedHalvoraClient> _aggregatedHalvoraClient;
    Injected<AccountClient> _accountClient;
    Injected<OnChainResourceClient> _onChainResourceClient;
    Injected<WatchTokensClient> _watchTokensClient;
    Injected<AccountController> _accountController;
    Injected<AnalyticsController> _analyticsController;
    Injected<SentryController> _sentryController;
    Injected<AccountLevelView> _accountLevelView;
    Injected<PowerView> _powerView;
    Injected<PlayerResourceBarView> _playerResourceBarView;
    Injected<ZibCoinDisplayView> _zibCoinDisplayView;
    Injected<HalvoraController> _halvoraController;
    Injected<TutorialClient> _tutorialClient;
    Injected<TutorialController> _tutorialController;
    Injected<BadgeController> _badgeController;
    Injected<HalvoraMapView> _halvoraMapView;
    Injected<HalvoraUIView> _halvoraUIView;
    Injected<MasterpieceClient> _masterpieceClient;
    bool _isReady = false;
};

} // namespace Trelk::Core::inline Views
