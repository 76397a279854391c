#pragma once

#include "platform/async/Task.h"
#include "platform/di/Container.h"

namespace Trelk {
class Preferences;
}

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Controllers {

/// Asks once per installation for a rating, when the account reaches a level.
class RateUsNotificationController : public Owner, public IInitializable, public IDisposable {
public:
    static constexpr int MIN_LEVEL_INDEX_TO_SHOW_RATE_US = 5;
    static constexpr double DELAY_TO_SHOW_RATE_US_IN_SECONDS = 3.0;
    static constexpr auto PLAYER_PREFS_RATE_US_ALREADY_SHOWN = "RateUsAlreadyShown";

    RateUsNotificationController(ModalFactory& modals, AccountModel& account, Preferences& preferences)
        : _modals(modals), _account(account), _preferences(preferences) {}

    void Initialize() override;
    void Dispose() override { _levelIndexSubscription.End(); }

private:
    Task<> ApplyLevelRule(int levelIndex);

    ModalFactory& _modals;
    AccountModel& _account;
    Preferences& _preferences;
    Lifetime _levelIndexSubscription{Life()};
    /// Two level changes close together must not ask twice.
    bool _isPending = false;
};

} // namespace Trelk::Core::inline Controllers
