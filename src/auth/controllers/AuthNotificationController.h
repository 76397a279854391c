#pragma once

#include "platform/async/Task.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Controllers {

class WalletController;

/// Asks a guest to save their account, at each level of a range, until they have linked something.
class AuthNotificationController : public Owner, public IInitializable, public IDisposable {
public:
    static constexpr int MIN_LEVEL_TO_SAVE_ACCOUNT = 7;
    static constexpr int MAX_LEVEL_TO_SAVE_ACCOUNT = 15;

    AuthNotificationController(AccountModel& account, WalletController& wallets, ModalFactory& modals);

    void Initialize() override;
    void Dispose() override { _watching.End(); }

private:
    Task<> SaveAccountIfRequired(int levelIndex);

    AccountModel& _account;
    WalletController& _wallets;
    ModalFactory& _modals;
    Lifetime _watching{Life()};
};

} // namespace Trelk::Core::inline Controllers
