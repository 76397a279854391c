/*
 * Loads the linked services when the view starts and again after something was linked, then draws
 * them as rows. Refresh fetches, Render places the smart wallet's address and RenderWallets
 * rebuilds the list.
 */
#include "auth/views/wallets/AccountWalletView.h"

#include "app/utils/Loader.h"
#include "auth/controllers/WalletController.h"
#include "auth/factories/AuthModals.h"
#include "auth/factories/LinkedServicesFactory.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AccountWalletView, OnConnectWalletClick, Close);

AccountWalletView::AccountWalletView(ModalFactory& modals, WalletController& wallets, LinkedServicesFactory& rows)
    : _modals(modals), _wallets(wallets), _rows(rows) {}

void AccountWalletView::OnConnectWalletClick() {
    CreateLinkWalletModal(_modals, Life().Guard([this](const std::string&) { Refresh(); }));
}

Task<> AccountWalletView::Refresh() {
    const LinkedServicesModel linked = co_await WithLoadingStatus(_wallets.GetLinkedServices());
    // The view can be closed while the request runs, and its nodes must not be touched after that.
    if (!IsDestroyed()) {
        Render(linked);
    }
}

void AccountWalletView::Render(const LinkedServicesModel& linked) const {
    RenderWallets(linked);
    // Without a smart wallet the address text is left as it was.
    if (linked.SmartWallet) {
        _smartAccountAddress.SetPlainText(linked.SmartWallet->Address);
    }
}

void AccountWalletView::RenderWallets(const LinkedServicesModel& linked) const {
    // Rendering repeats after each link, so old rows go first. One account and two wallets then
    // give three rows, the account's being created first.
    _connectedServicesParent.DestroyChildren();
    for (const Wallets::LinkedAccount& account : linked.Accounts) {
        _rows.CreateLinkedServiceRow(_connectedServicesParent)->SetLinkedAccount(account);
    }
    for (const WalletModel& wallet : linked.EOAWallets) {
        _rows.CreateLinkedServiceRow(_connectedServicesParent)->SetWallet(wallet);
    }
    _noWallets.SetActive(!linked.HasAnyServiceLinked());
}

} // namespace Trelk::Core::inline Views
