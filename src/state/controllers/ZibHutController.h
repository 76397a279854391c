#pragma once

#include "platform/di/Container.h"
#include "state/models/ZibHutModel.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Clients {
class HalvoraClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Models {
class AccountModel;
class HalvoraModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

/// Runs the creatures' cycle alongside the server's, and claims their huts.
class ZibHutController : public IInitializable, public Owner {
public:
    ZibHutController(ZibProductionCycleModel& cycle, HalvoraClient& client, const HalvoraModel& town,
                     AccountModel& account, const TimeProvider& time, SignalBus& signals)
        : _cycle(cycle), _client(client), _town(town), _account(account), _time(time), _signals(signals) {}

    void Initialize() override;

    /// Takes the whole units, and drops the fractions.
    void ClaimZibHutOutput(ZibHutModel& hut);
    /// Credits one cycle, however long ago it ended, and starts the next.
    void SetupNextZibHutProduction(const ZibHutList& huts);

private:
    ZibProductionCycleModel& _cycle;
    HalvoraClient& _client;
    const HalvoraModel& _town;
    AccountModel& _account;
    const TimeProvider& _time;
    SignalBus& _signals;
};

} // namespace Trelk::Core::inline Controllers
