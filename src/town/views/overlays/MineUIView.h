#pragma once

#include "town/views/overlays/ProducerUIView.h"

namespace Trelk::Core::inline Models {
class AreaModel;
class MineModel;
}

namespace Trelk::Core::inline Clients {
class AccountClient;
class INetworkMonitor;
}

namespace Trelk::Core::inline Controllers {
class MineController;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

class RewardedAdButtonView;

/// A mine's overlay: the plain start, the start that an ad boosts, and the run. Its belt is only for show.
class MineUIView : public ProducerUIView {
public:
    static constexpr Seconds RetryIntervalSeconds{1};
    static constexpr int MaxBoostConfirmationAttempts = 15;

    MineUIView(ModalFactory& modalFactory, MineController& mineController, AccountClient& accountClient,
               INetworkMonitor& networkMonitor);

    void Initialize(const AreaModel& areaModel, std::shared_ptr<MineModel> mineModel, ProduceBuildingView& worldView);

    void HandleBuildingClick() override;
    void DisableInteractions() override;

    void StartMine();
    /// The ad's reward. The run starts once the server has heard of the ad too.
    Task<> StartMineByBoost();

private:
    void Update() override;

    void FollowOwnMine();
    void HandleStateChanged() const;
    void InitializeOutputBelt();
    Task<bool> WaitForBoostConfirmation(LifetimeToken overlay);
    void ShowWaiting(bool isWaiting) const;

    ModalFactory& _modalFactory;
    MineController& _mineController;
    AccountClient& _accountClient;
    INetworkMonitor& _networkMonitor;

    Child<> _startMineButtonsParent{this, "startMineButtonsParent"};
    Child<> _playButton{this, "playButton"};
    Child<RewardedAdButtonView> _rewardedAdButtonView{this, "rewardedAdButtonView"};
    Child<> _loadingAnimationObject{this, "loadingAnimationObject"};
    Setting<int> _boosterAnimationLevel{this, "boosterAnimationLevel", 4};

    std::shared_ptr<MineModel> _mineModel;
    double _resourceOutTravelDurationSeconds = 0;
    double _currentResourceOutTimeoutSeconds = 0;
    double _resourceOutTimeCountDownSeconds = 0;
};

} // namespace Trelk::Core::inline Views
