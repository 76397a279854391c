/*
 * Declares the view that reloads its list through Refresh, both at the start and after a new link.
 * The rendering methods are const since they change child nodes and not the view's own members.
 */
#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Controllers {
class WalletController;
}

namespace Trelk::Core::inline Factories {
class LinkedServicesFactory;
class ModalFactory;
}

namespace Trelk::Core::inline Models {
class LinkedServicesModel;
}

namespace Trelk::Core::inline Views {

/// Lists what is linked to the account, shows its smart wallet and offers to link more.
class AccountWalletView : public Component {
public:
    AccountWalletView(ModalFactory& modals, WalletController& wallets, LinkedServicesFactory& rows);

    void OnConnectWalletClick();
    void Close() { Destroy(); }

private:
    void Start() override { Refresh(); }
    Task<> Refresh();
    void Render(const LinkedServicesModel& linked) const;
    void RenderWallets(const LinkedServicesModel& linked) const;

    // Held by reference, so the three services must outlive the view.
    ModalFactory& _modals;
    WalletController& _wallets;
    LinkedServicesFactory& _rows;
    Child<Text> _smartAccountAddress{this, "smartAccountAddress"};
    // Shown only while nothing is linked.
    Child<> _noWallets{this, "noWallets"};
    Child<> _connectedServicesParent{this, "connectedServicesParent"};
};

} // namespace Trelk::Core::inline Views
