/*
 * Listens to the network monitor from Awake on and lets each reported status drive both the
 * indicator and a one-second recheck. The recheck only asks the monitor to refresh; the indicator
 * goes away when the status event reports a connection.
 */
#include "app/controllers/SceneController.h"
#include "backend/clients/INetworkMonitor.h"
#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Shows the no-connection indicator while the device is offline, and keeps looking for the connection.
class NetworkMonitorView : public Component {
public:
    NetworkMonitorView(INetworkMonitor& networkMonitor, SceneController& scenes)
        : _networkMonitor(networkMonitor), _scenes(scenes) {}

    void ReloadGame() { _scenes.ReloadScene(); }

private:
    static constexpr Seconds RetryIntervalSeconds{1};

    void Awake() override {
        _networkMonitor.OnNetworkStatusChanged.Subscribe(Life(), [this](bool connected) { Show(connected); });
    }

    void Show(bool connected) {
        _indicator->SetActive(!connected);
        // The old timer goes before a new one may start, so repeated offline reports leave a
        // single recheck running and a connected report leaves none.
        _recheck.Dispose();
        if (!connected) {
            _recheck = Every(RetryIntervalSeconds, Life(), [this] { _networkMonitor.RefreshConnectionStatus(); });
        }
        Log::Info("Network status changed to {}", connected ? "True" : "False");
    }

    INetworkMonitor& _networkMonitor;
    SceneController& _scenes;
    Child<> _indicator{this, "indicator"};
    Subscription _recheck;
};

HALVORA_COMPONENT(NetworkMonitorView, ReloadGame);

} // namespace Trelk::Core::inline Views
