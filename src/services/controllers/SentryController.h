#pragma once

#include "platform/kits/CrashReporter.h"
#include "platform/reactive/Lifetime.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class AuthUserModel;
class LiteProfileModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

/// Keeps the user of crash reports current: who they are, under which name and at which level.
class SentryController : public Owner {
public:
    SentryController(ICrashReporter& reporter, AuthUserModel& user, AccountModel& account, LiteProfileModel& profile);

    void ReConfigureSentry();

private:
    ICrashReporter& _reporter;
    AuthUserModel& _user;
    AccountModel& _account;
    LiteProfileModel& _profile;
};

/// The options that the crash reporter starts with.
namespace SentryRuntimeConfiguration {

inline void Configure(CrashReportOptions& options) {
    options.MetricsWithCodeLocations = true;
}

} // namespace SentryRuntimeConfiguration
} // namespace Trelk::Core::inline Controllers
