/*
 * Writes the player's id, name and level into the scope of the crash reporter. The level's
 * subscription triggers it; after a change of the name or the user alone, ReConfigureSentry has to
 * be called.
 */
#include "services/controllers/SentryController.h"

#include "auth/models/AuthUserModel.h"
#include "auth/models/LiteProfileModel.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Controllers {

SentryController::SentryController(ICrashReporter& reporter, AuthUserModel& user, AccountModel& account,
                                   LiteProfileModel& profile)
    : _reporter(reporter), _user(user), _account(account), _profile(profile) {
    account.LevelIndex.Subscribe(Life(), [this] { ReConfigureSentry(); });
}

void SentryController::ReConfigureSentry() {
    _reporter.ConfigureScope([this](CrashReportScope& scope) {
        // Replaces the whole user. The level index counts from 0, so index 4 is reported as "5".
        scope.User = {.Id = _user.UID.Value(),
                      .Username = _profile.DisplayName.Value(),
                      .Other = {{"level", std::to_string(_account.LevelIndex.Value() + 1)}}};
    });
}

} // namespace Trelk::Core::inline Controllers
