#pragma once

#include "platform/reactive/Lifetime.h"

#include <map>
#include <string>

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Clients {
class IAnalyticsClient;
}

namespace Trelk::Core::inline Controllers {

/// The first-time funnel: repeats the events of a player on the first level, numbering the steps of production.
class FTUETracker : public Owner {
public:
    FTUETracker(AccountModel& account, IAnalyticsClient& client);

    void TrackEvent(const std::string& name);

private:
    IAnalyticsClient& _client;
    bool _enabled = false;
    std::map<std::string, int> _counts{
        {"mine_start", 0}, {"mine_claim", 0}, {"factory_start", 0}, {"factory_claim", 0}};
};

} // namespace Trelk::Core::inline Controllers
