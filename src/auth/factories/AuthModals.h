#pragma once

#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Views {
class AccountDeletedModalView;
class AccountWalletView;
class ConnectModalView;
class EditProfileModalView;
class ProfileModalView;
class RequestAccountDeletionModalView;
class SaveAccountView;
class TrophyConnectModalView;
} // namespace Trelk::Core::inline Views

// The modals of sign-in, wallets and profiles. A callback may run after its caller has gone: guard it.
namespace Trelk::Core::inline Factories {

/// Receives the address of the account's in-app wallet, whichever wallet or method was connected.
using OnWalletConnected = std::function<void(const std::string& walletAddress)>;

Task<Ref<ConnectModalView>> CreateLoginWalletModal(ModalFactory& modals, OnWalletConnected onSuccess = {});
/// `onError` runs after each failed attempt, while the modal stays open.
Task<Ref<ConnectModalView>> CreateLinkWalletModal(ModalFactory& modals, OnWalletConnected onSuccess,
                                                  std::function<void()> onError = {});
Task<Ref<ConnectModalView>> CreateBasicConnectWalletModal(ModalFactory& modals, OnWalletConnected onSuccess);
Task<Ref<AccountWalletView>> CreateAccountWalletModal(ModalFactory& modals);

Task<Ref<SaveAccountView>> CreateSaveAccountDialog(ModalFactory& modals);
/// The callback learns whether the prompt closed because something was linked.
Task<Ref<TrophyConnectModalView>> CreateTrophyConnectModal(ModalFactory& modals,
                                                           std::function<void(bool)> onCloseCallback);

Task<Ref<ProfileModalView>> CreateProfileModal(ModalFactory& modals, std::string uid);
Task<Ref<EditProfileModalView>> CreateEditProfileModal(ModalFactory& modals, std::function<void()> onClosed);

/// By the time the callback runs with true, every stacked modal has been closed.
Task<Ref<RequestAccountDeletionModalView>> CreateDeleteAccountModalView(ModalFactory& modals,
                                                                        std::function<void(bool)> onAccountDeleted);
Task<Ref<AccountDeletedModalView>> CreateAccountDeletedModalView(ModalFactory& modals);

} // namespace Trelk::Core::inline Factories
