/*
 * Declares the overlays that sit over the buildings of the masterpiece map and turn model state
 * into text, progress and animation. They share a template base that holds the building they
 * belong to, through which they reach its looks, its animator and its position on the map. An
 * overlay needs its building and then its masterpiece before it can work, because the handlers use
 * both without checking. The masterpiece overlay also holds the chest overlay, as contributed
 * points may end their flight there.
 */
#pragma once

#include "auth/views/profile/ProfileRenderer.h"
#include "masterpieces/views/map/WorldMapBuildings.h"
#include "masterpieces/views/rewards/MasterpieceRewardViews.h"
#include "town/views/plots/IPlotUIView.h"
#include "ui/views/dialogs/TooltipElement.h"
#include "ui/views/effects/UIElementSpawner.h"
#include "ui/views/progress/ProgressWithLabelView.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class EventCollectionModel;
class LiteProfileModel;
class PageModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Factories {
class ModalFactory;
class WorldMapFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Views {

// Declared ahead because WorldMapMasterpieceUIView holds a reference to it and is defined first.
class WorldMapMasterpieceRewardUIView;

/// The overlay of one building of the masterpiece map, in the screen slot that follows it.
template <class T>
class WorldMapBuildingUIView : public Component, public IPlotUIView {
public:
    bool FitSizeInPlotSlot() const override { return true; }
    // Call this before Initialize: the base overlay reads the building's position there, and the
    // chest overlay switches the building's node.
    void SetBuilding(Ref<T> building) { _worldMapBuilding = std::move(building); }

protected:
    Ref<T> _worldMapBuilding;
};

/// Over the masterpiece under construction: its name, progress and visual, and what a contribution looks like.
class WorldMapMasterpieceUIView : public WorldMapBuildingUIView<WorldMapBuildingView> {
public:
    /// The building's flag while it sends its points; the templates' properties begin in lower case.
    static constexpr const char* SendingAnimatorParam = "sending";

    WorldMapMasterpieceUIView(WorldMapFactory& factory, ModalFactory& modals, UIElementSpawner& spawner,
                              SignalBus& signalBus);

    // Only stores the model. The subscriptions are made in Start, which uses the pointer
    // unchecked, so this has to come first.
    void Initialize(std::shared_ptr<MasterpieceModel> masterpiece) { _masterpieceModel = std::move(masterpiece); }
    // May be left out; contributed points then fly to the progress bar.
    void SetRewardUI(Ref<WorldMapMasterpieceRewardUIView> rewardUI) { _rewardUI = std::move(rewardUI); }
    void HandleBuildingClick() override;
    void ContributeToMasterpiece();

private:
    void Start() override;
    // Started for each contribution signal; the chain of delays below sets its pace.
    Routine PlayContribution(float points);
    Routine PlaySending();

    WorldMapFactory& _factory;
    ModalFactory& _modals;
    UIElementSpawner& _spawner;
    SignalBus& _signalBus;
    Setting<SpawnerSettings> _spawnerSettings{this, "spawnerSettings", {}};
    Child<ProgressWithLabelView> _progressBar{this, "progressBar"};
    Child<> _completedState{this, "completedState"};
    Child<Text> _masterpieceName{this, "masterpieceName"};
    Setting<Sprite> _masterpiecePointsSprite{this, "masterpiecePointsSprite", Sprite("effects/pellet")};
    // Seconds from the signal until the building starts sending.
    Setting<float> _animationDelay{this, "animationDelay", 0.5f};
    // Seconds the sending flag stays up. It runs alongside _sendPointsDelay, so with the defaults
    // of 2 and 1 the pellets leave halfway through.
    Setting<float> _masterpieceAnimationDuration{this, "masterpieceAnimationDuration", 2};
    // Seconds from the start of sending until the pellets leave.
    Setting<float> _sendPointsDelay{this, "sendPointsDelay", 1};
    // Seconds the chest keeps its receiving flag, counted from the arrival of the pellets. Not
    // used when they fly to the progress bar.
    Setting<float> _pointsAnimationDuration{this, "pointsAnimationDuration", 1};
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
    Ref<WorldMapMasterpieceRewardUIView> _rewardUI;
};

/// Over a reward chest: the progress toward the next stage, and the tap that opens the rewards.
class WorldMapMasterpieceRewardUIView : public WorldMapBuildingUIView<WorldMapMasterpieceRewardBuildingView> {
public:
    /// The chest's flag while it takes in points.
    static constexpr const char* ReceivingAnimatorParam = "receiving";

    WorldMapMasterpieceRewardUIView(ModalFactory& modals, AccountModel& account) : _modals(modals), _account(account) {}

    void Initialize(std::shared_ptr<MasterpieceModel> masterpiece);
    void HandleBuildingClick() override;
    void SetPlayingRewardAnimation(bool playing) const { _rewardAnimation.Set(ReceivingAnimatorParam, playing); }
    // Where the masterpiece overlay aims its pellets while the masterpiece has reward stages.
    Node PointsDestination() const { return _pointsDestination; }

private:
    ModalFactory& _modals;
    AccountModel& _account;
    // A template may do without it; Initialize then skips the progress.
    OptionalChild<MasterpieceRewardProgressView> _rewardProgress{this, "rewardProgress"};
    Child<> _rewardAnimation{this, "rewardAnimation"};
    // Toggled by taps once the account has claimed this masterpiece's reward.
    Child<TooltipElement> _tooltipElement{this, "tooltipElement"};
    Child<> _pointsDestination{this, "pointsDestination"};
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
};

/// Over a player's base: whose it is and their rank, and the way back to the town.
class WorldMapBaseUIView : public WorldMapBuildingUIView<WorldMapBaseView> {
public:
    // Inclusive: rank 10 still has the badge, rank 11 doesn't.
    static constexpr int TopRankingMax = 10;

    WorldMapBaseUIView(PageModel& pages, SignalBus& signalBus, ModalFactory& modals, EventCollectionModel& events)
        : _pageModel(pages), _signalBus(signalBus), _modalFactory(modals), _eventCollectionModel(events) {}

    void Initialize(std::shared_ptr<MasterpieceModel> masterpiece);
    void HandleBuildingClick() override;
    void HandleBackButtonClick();

private:
    // Does work only after the player's rank has changed, and then looks up the entry for this
    // slot.
    void Update() override;
    // Null empties the slot.
    void ShowEntry(const std::shared_ptr<MasterpieceLeaderboardModel>& entry);
    void ShowRank(int rank) const;
    void ShowProfile(const std::shared_ptr<LiteProfileModel>& profile);

    PageModel& _pageModel;
    SignalBus& _signalBus;
    ModalFactory& _modalFactory;
    EventCollectionModel& _eventCollectionModel;
    Child<> _ownBaseElement{this, "ownBaseElement"};
    Child<> _rankingElement{this, "rankingElement"};
    Child<> _topRankingBadge{this, "topRankingBadge"};
    Child<Text> _rankingPositionText{this, "rankingPositionText"};
    Child<ProfileRenderer> _profileRenderer{this, "profileRenderer"};
    std::shared_ptr<MasterpieceModel> _masterpieceModel;
    // Kept apart from Life() so that a change of occupant can end the profile subscriptions
    // without touching those to the leaderboard and the player's rank.
    Lifetime _profileSubscriptions{Life()};
    bool _ownBase = false;
    // Raised by changes of the player's rank and lowered by Update. The own base never raises it,
    // as it shows the rank directly.
    bool _shouldRefreshLeaderboard = false;
    // Null while the slot is empty or its entry has no profile; a tap then opens nothing.
    std::shared_ptr<LiteProfileModel> _currentProfile;
    // The rank shown here, which is one more than the slot number from the player's own rank
    // onward. It starts at 0, which no slot from 1 up works out to, so the first refresh always
    // does its lookup.
    int _currentRankingPosition = 0;
};

/// Over an earlier masterpiece: its name and visual; a tap shows its leaderboard.
class WorldMapPreviousMasterpieceUIView : public WorldMapBuildingUIView<WorldMapPreviousMasterpieceBuildingView> {
public:
    WorldMapPreviousMasterpieceUIView(MasterpieceHistoryModel& history, WorldMapFactory& factory, ModalFactory& modals)
        : _masterpieceHistoryModel(history), _worldMapFactory(factory), _modalFactory(modals) {}

    void Initialize(int previousMasterpieceIndex);
    void HandleBuildingClick() override;

private:
    MasterpieceHistoryModel& _masterpieceHistoryModel;
    WorldMapFactory& _worldMapFactory;
    ModalFactory& _modalFactory;
    Child<Text> _masterpieceName{this, "masterpieceName"};
    Child<> _masterpieceSign{this, "masterpieceSign"};
    int _previousMasterpieceIndex = 0;
    // Stays false until Initialize finds an entry at the index. While it is false _masterpiece is
    // null, so check it before using the pointer.
    bool _masterpieceAvailable = false;
    std::shared_ptr<MasterpieceModel> _masterpiece;
};

} // namespace Trelk::Core::inline Views
