/*
 * Watches the account's level and opens the save dialog while the level is in range and nothing is
 * linked; otherwise it stops watching.
 */
#include "auth/controllers/AuthNotificationController.h"

#include "auth/controllers/WalletController.h"
#include "auth/factories/AuthModals.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Controllers {

AuthNotificationController::AuthNotificationController(AccountModel& account, WalletController& wallets,
                                                       ModalFactory& modals)
    : _account(account), _wallets(wallets), _modals(modals) {}

void AuthNotificationController::Initialize() {
    _account.LevelIndex.Subscribe(_watching, [this](int levelIndex) { SaveAccountIfRequired(levelIndex); });
}

Task<> AuthNotificationController::SaveAccountIfRequired(int levelIndex) {
    // The index counts from zero: 6 is level 7, the first that asks, 14 is level 15, the last, and
    // 15 ends the watch.
    const int level = levelIndex + 1;
    if (level < MIN_LEVEL_TO_SAVE_ACCOUNT) {
        co_return;
    }
    const LinkedServicesModel linked = co_await _wallets.GetLinkedServices();
    if (linked.HasAnyServiceLinked() || level > MAX_LEVEL_TO_SAVE_ACCOUNT) {
        // Ends the subscription, so later levels no longer cost a request for the linked services.
        Dispose();
    } else {
        co_await CreateSaveAccountDialog(_modals);
    }
}

} // namespace Trelk::Core::inline Controllers
