#pragma once

#include "services/controllers/IAnalyticsWatcher.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class MasterpieceHistoryModel;
}

namespace Trelk::Core::inline Controllers {

/// Reports the rewards of past masterpieces that the player claims, from the account's first state on.
class MasterpieceAnalytics : public IAnalyticsWatcher {
public:
    MasterpieceAnalytics(AccountModel& account, MasterpieceHistoryModel& history)
        : _account(account), _history(history) {}

    void Watch(AnalyticsController& analytics, const LifetimeToken& life) override;

private:
    void WatchRewards(AnalyticsController& analytics, const LifetimeToken& life) const;

    AccountModel& _account;
    MasterpieceHistoryModel& _history;
};

} // namespace Trelk::Core::inline Controllers
