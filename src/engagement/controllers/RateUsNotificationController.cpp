/*
 * Shows the rating modal a few seconds after the account reaches the required level, and remembers
 * in the preferences that it did. Initialize and later level changes both lead into
 * ApplyLevelRule.
 */
#include "engagement/controllers/RateUsNotificationController.h"

#include "app/utils/Utils.h"
#include "engagement/factories/EngagementModals.h"
#include "platform/async/Frame.h"
#include "platform/reactive/ScopeExit.h"
#include "platform/storage/Preferences.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Controllers {

void RateUsNotificationController::Initialize() {
    if (_preferences.GetString(PLAYER_PREFS_RATE_US_ALREADY_SHOWN, "False") == "True") {
        return;
    }
    _account.LevelIndex.Changed().Subscribe(_levelIndexSubscription,
                                            [this](int level) { LogExceptionIfFaulted(ApplyLevelRule(level)); });
    // Covers an account that had already reached the level before the subscription began.
    LogExceptionIfFaulted(ApplyLevelRule(_account.LevelIndex.Value()));
}

Task<> RateUsNotificationController::ApplyLevelRule(int levelIndex) {
    if (levelIndex < MIN_LEVEL_INDEX_TO_SHOW_RATE_US || _isPending) {
        co_return;
    }
    _isPending = true;
    // Clears the flag on every way out, including an exception, so a failed attempt does not block
    // later ones.
    ScopeExit done([this] { _isPending = false; });
    co_await Delay(Seconds(DELAY_TO_SHOW_RATE_US_IN_SECONDS));
    if (_preferences.GetString(PLAYER_PREFS_RATE_US_ALREADY_SHOWN, "False") == "True") {
        co_return;
    }
    co_await CreateRateUsModal(_modals);
    // Written only once the modal call has completed. If that throws, the key stays unset and a
    // later level change can ask again.
    _preferences.SetString(PLAYER_PREFS_RATE_US_ALREADY_SHOWN, "True");
    _levelIndexSubscription.End();
}

} // namespace Trelk::Core::inline Controllers
