#pragma once

#include "platform/engine/Component.h"
#include "state/models/IItemModel.h"
#include "ui/models/ResourceContainer.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class MasterpieceHistoryModel;
class MasterpieceModel;
class ResourceModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {

class CameraView;
class ConveyorBeltView;
class PlayerResourceBarView;
class UIElementSpawner;

/// A building of a masterpiece map: present or absent, with the hook that its screen slot follows.
class WorldMapBuildingView : public Component {
public:
    /// Each look only when the template has it.
    void SetActive(bool active) const;

    Node UIHook() const { return _uiHook; }
    /// Where a construction visual goes.
    Node ActiveStateTransform() const { return _buildingActive; }
    /// Its animator; the building's own node when the template names none.
    Node BuildingAnimator() const { return _animator ? Node(_animator) : GetNode(); }

private:
    OptionalChild<> _buildingActive{this, "buildingActive"};
    OptionalChild<> _buildingInactive{this, "buildingInactive"};
    Child<> _uiHook{this, "uiHook"};
    OptionalChild<> _animator{this, "animator"};
};

/// A reward chest: four looks, and the flight of claimed resources to the resource bar.
class WorldMapMasterpieceRewardBuildingView : public WorldMapBuildingView {
public:
    WorldMapMasterpieceRewardBuildingView(AccountModel& account, UIElementSpawner& spawner, CameraView& camera,
                                          const ResourceContainer<Sprite>& icons, PlayerResourceBarView& resourceBar);

    void Initialize(std::shared_ptr<MasterpieceModel> masterpiece);
    Routine CollectRewards(ItemList rewards);
    bool IsPreviousMasterpieceReward() const { return *_isPreviousMasterpieceReward; }

private:
    void UpdateLooks() const;

    AccountModel& _account;
    UIElementSpawner& _spawner;
    CameraView& _camera;
    const ResourceContainer<Sprite>& _icons;
    PlayerResourceBarView& _resourceBar;
    Setting<bool> _isPreviousMasterpieceReward{this, "isPreviousMasterpieceReward", false};
    Child<> _chestClaimable{this, "chestClaimable"};
    Child<> _chestNeutral{this, "chestNeutral"};
    Child<> _chestClaimed{this, "chestClaimed"};
    Child<> _chestShadow{this, "chestShadow"};
    Setting<float> _delayBetweenResources{this, "delayBetweenResources", 0.8f};
    Child<> _resourceSpawnPosition{this, "resourceSpawnPosition"};
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
    /// The subscriptions to the chest's masterpiece: the scene is kept, and its chest set up again on each entry.
    Lifetime _shown{Life()};
};

/// A player's base around the masterpiece: the own one at position 0, the k-th leaderboard slot at k.
class WorldMapBaseView : public WorldMapBuildingView {
public:
    int Position() const { return *_position; }
    void SendResourcesToConveyorBelt(const std::vector<std::shared_ptr<ResourceModel>>& resources) const;

private:
    Setting<int> _position{this, "position"};
    Child<ConveyorBeltView> _conveyorBelt{this, "conveyorBelt"};
};

/// The building of one earlier masterpiece, counted from the latest.
class WorldMapPreviousMasterpieceBuildingView : public WorldMapBuildingView {
public:
    explicit WorldMapPreviousMasterpieceBuildingView(MasterpieceHistoryModel& history) : _history(history) {}

    int PreviousMasterpieceIndex() const { return *_previousMasterpieceIndex; }
    Ref<WorldMapMasterpieceRewardBuildingView> RewardView() const { return _rewardView; }
    Node MasterpieceVisualParent() const { return _masterpieceVisualParent; }

private:
    void Awake() override;

    MasterpieceHistoryModel& _history;
    Setting<int> _previousMasterpieceIndex{this, "previousMasterpieceIndex"};
    Child<WorldMapMasterpieceRewardBuildingView> _rewardView{this, "rewardView"};
    Child<> _masterpieceVisualParent{this, "masterpieceVisualParent"};
};

/// The root of one masterpiece map scene.
class WorldMapView : public Component {
public:
    void Initialize(const std::shared_ptr<MasterpieceModel>& masterpiece) const;

    Ref<WorldMapBuildingView> CurrentMasterpieceView() const { return _currentMasterpieceView; }
    Ref<WorldMapMasterpieceRewardBuildingView> CurrentMasterpieceRewardView() const {
        return _currentMasterpieceRewardView;
    }
    /// Collected once, in child order.
    const std::vector<Ref<WorldMapBaseView>>& PlayerBaseViews();
    const std::vector<Ref<WorldMapPreviousMasterpieceBuildingView>>& PreviousMasterpieceViews();

private:
    Child<> _basesParent{this, "basesParent"};
    Child<> _previousMasterpiecesParent{this, "previousMasterpiecesParent"};
    Child<WorldMapBuildingView> _currentMasterpieceView{this, "currentMasterpieceView"};
    Child<WorldMapMasterpieceRewardBuildingView> _currentMasterpieceRewardView{this, "currentMasterpieceRewardView"};
    std::optional<std::vector<Ref<WorldMapBaseView>>> _playerBaseViews;
    std::optional<std::vector<Ref<WorldMapPreviousMasterpieceBuildingView>>> _previousMasterpieceViews;
};

/// The construction of a masterpiece, which grows stage by stage with the points collected.
class MasterpieceVisualView : public Component {
public:
    void Initialize(std::shared_ptr<MasterpieceModel> masterpiece, bool isCurrent);

private:
    void ShowProgress(float progress, bool complete) const;

    Child<> _stagesParent{this, "stagesParent"};
    Child<> _completedState{this, "completedState"};
    OptionalChild<> _celebrationEffect{this, "celebrationEffect"};
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
};

/// A belt of the map that carries what the build still needs, as if other players were giving it.
class FakeResourceConveyorView : public Component {
public:
    void Initialize(std::shared_ptr<MasterpieceModel> masterpiece);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartSpawning();
    std::vector<std::string> UnfinishedSymbols() const;
    void PreWarm(const std::vector<std::string>& symbols) const;
    Routine Spawn();
    void Send(const std::string& symbol, float fraction) const;

    Setting<float> _minSpawnInterval{this, "minSpawnInterval", 0.5f};
    Setting<float> _maxSpawnInterval{this, "maxSpawnInterval", 2};
    Setting<int> _minResourcesPreWarmed{this, "minResourcesPreWarmed", 10};
    Setting<int> _maxResourcesPreWarmed{this, "maxResourcesPreWarmed", 100};
    Setting<bool> _prewarm{this, "prewarm", true};
    /// The belt on the same node when the template names none.
    OptionalChild<ConveyorBeltView> _belt{this, "conveyorBelt"};
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
    Ref<ConveyorBeltView> _conveyorBelt;
    bool _spawning = false;
};

} // namespace Trelk::Core::inline Views
