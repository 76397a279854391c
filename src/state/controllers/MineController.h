#pragma once

namespace Trelk::Core::inline Clients {
class HalvoraClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Models {
class AccountModel;
class MineModel;
class TimeProvider;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

class IRewardedAdOffers;

/// What the player does with mines. An action that breaks a rule raises before anything changes.
class MineController {
public:
    MineController(HalvoraClient& client, AccountModel& account, const TimeProvider& time, const IRewardedAdOffers& ads)
        : _client(client), _account(account), _time(time), _ads(ads) {}

    /// Uses up the ad boost if the mine has one. Units that are not claimed yet are carried into the new run.
    void StartMine(MineModel& mine);
    void ClaimMineOutput(MineModel& mine);
    void UpgradeMine(MineModel& mine);
    /// The mine's view reports that the run is over, and with it the boost.
    void OnMineCycleEnds(MineModel& mine) const;

private:
    HalvoraClient& _client;
    AccountModel& _account;
    const TimeProvider& _time;
    const IRewardedAdOffers& _ads;
};

} // namespace Trelk::Core::inline Controllers
