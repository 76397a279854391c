#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// Asks a guest to link a sign-in method, so that their town cannot be lost.
class SaveAccountView : public Component {
public:
    explicit SaveAccountView(ModalFactory& modals) : _modals(modals) {}

    /// The callback learns whether the prompt closed because something was linked.
    void Initialize(std::function<void(bool)> onCloseCallback) { _onCloseCallback = std::move(onCloseCallback); }
    void OpenWalletConnectModal();
    void Close(bool closedAfterConnected);

private:
    ModalFactory& _modals;
    std::function<void(bool)> _onCloseCallback;
};

/// The same question for a guest who has earned a trophy.
class TrophyConnectModalView : public SaveAccountView {
public:
    TrophyConnectModalView(ModalFactory& modals, SignalBus& signalBus)
        : SaveAccountView(modals), _signalBus(signalBus) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    SignalBus& _signalBus;
};

} // namespace Trelk::Core::inline Views
