#include "auth/factories/AuthModals.h"

#include "auth/views/connect/ConnectModalView.h"
#include "auth/views/profile/EditProfileModalView.h"
#include "auth/views/profile/ProfileModalView.h"
#include "auth/views/session/AccountDeletedModalView.h"
#include "auth/views/session/RequestAccountDeletionModalView.h"
#include "auth/views/session/SaveAccountView.h"
#include "auth/views/wallets/AccountWalletView.h"

namespace Trelk::Core::inline Factories {

Task<Ref<ConnectModalView>> CreateLoginWalletModal(ModalFactory& modals, OnWalletConnected onSuccess) {
    return modals.Open<ConnectModalView>("auth/ConnectModal", true, std::move(onSuccess), nullptr);
}

// Whatever it is opened from (the list of linked accounts, a prompt to save the town, a profile) waits behind it,
// hidden, so that nothing of it shows at the link modal's edges, and comes back when it goes.
Task<Ref<ConnectModalView>> CreateLinkWalletModal(ModalFactory& modals, OnWalletConnected onSuccess,
                                                  std::function<void()> onError) {
    return modals.OpenAlone<ConnectModalView>("auth/ConnectModal", false, std::move(onSuccess), std::move(onError));
}

Task<Ref<ConnectModalView>> CreateBasicConnectWalletModal(ModalFactory& modals, OnWalletConnected onSuccess) {
    return CreateLinkWalletModal(modals, std::move(onSuccess));
}

Task<Ref<AccountWalletView>> CreateAccountWalletModal(ModalFactory& modals) {
    return modals.CreateModalOnStack<AccountWalletView>(Template("auth/AccountWalletModal"));
}

Task<Ref<SaveAccountView>> CreateSaveAccountDialog(ModalFactory& modals) {
    return modals.CreateModal<SaveAccountView>(Template("auth/SaveAccountModal"));
}

Task<Ref<TrophyConnectModalView>> CreateTrophyConnectModal(ModalFactory& modals,
                                                           std::function<void(bool)> onCloseCallback) {
    return modals.Open<TrophyConnectModalView>("auth/TrophyConnectModal", std::move(onCloseCallback));
}

Task<Ref<ProfileModalView>> CreateProfileModal(ModalFactory& modals, std::string uid) {
    return modals.Open<ProfileModalView>("auth/ProfileModal", std::move(uid));
}

Task<Ref<EditProfileModalView>> CreateEditProfileModal(ModalFactory& modals, std::function<void()> onClosed) {
    return modals.Open<EditProfileModalView>("auth/EditProfileModal", std::move(onClosed));
}

Task<Ref<RequestAccountDeletionModalView>> CreateDeleteAccountModalView(ModalFactory& modals,
                                                                        std::function<void(bool)> onAccountDeleted) {
    return modals.OpenOnStack<RequestAccountDeletionModalView>("auth/DeleteAccountModal", std::move(onAccountDeleted));
}

Task<Ref<AccountDeletedModalView>> CreateAccountDeletedModalView(ModalFactory& modals) {
    return modals.CreateModalOnStack<AccountDeletedModalView>(Template("auth/AccountDeletedModal"));
}

} // namespace Trelk::Core::inline Factories
