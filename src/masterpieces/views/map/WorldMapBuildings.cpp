/*
 * Brings the world map's buildings to life: reward chests, player bases, previous masterpieces,
 * the masterpiece's stages and the decorative conveyor belts. The views take a masterpiece model,
 * subscribe to its collected points and recompute their looks from it, while WorldMapView finds
 * the child views and passes the masterpiece on to the belts. A belt runs once it is both enabled
 * and initialized, in whichever order that happens. Its spawn routine and the disabling share the
 * flag that prevents a second run.
 */
#include "masterpieces/views/map/WorldMapBuildings.h"

#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "platform/numerics/Random.h"
#include "state/models/AccountModel.h"
#include "state/models/ResourceModel.h"
#include "town/views/CameraView.h"
#include "town/views/belts/ConveyorBeltView.h"
#include "ui/views/effects/UIElementSpawner.h"
#include "ui/views/resources/PlayerResourceBarView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(WorldMapBuildingView);
HALVORA_COMPONENT(WorldMapMasterpieceRewardBuildingView);
HALVORA_COMPONENT(WorldMapBaseView);
HALVORA_COMPONENT(WorldMapPreviousMasterpieceBuildingView);
HALVORA_COMPONENT(WorldMapView);
HALVORA_COMPONENT(MasterpieceVisualView);
HALVORA_COMPONENT(FakeResourceConveyorView);

void WorldMapBuildingView::SetActive(bool active) const {
    // Either state may be missing from a building's layout, so each node is checked before use.
    if (_buildingActive) {
        _buildingActive.SetActive(active);
    }
    if (_buildingInactive) {
        _buildingInactive.SetActive(!active);
    }
}

WorldMapMasterpieceRewardBuildingView::WorldMapMasterpieceRewardBuildingView(AccountModel& account,
                                                                             UIElementSpawner& spawner,
                                                                             CameraView& camera,
                                                                             const ResourceContainer<Sprite>& icons,
                                                                             PlayerResourceBarView& resourceBar)
    : _account(account), _spawner(spawner), _camera(camera), _icons(icons), _resourceBar(resourceBar) {}

void WorldMapMasterpieceRewardBuildingView::Initialize(std::shared_ptr<MasterpieceModel> masterpiece) {
    // Drops the subscriptions to the earlier masterpiece, so the chest can be initialized again
    // without reacting to two models.
    _shown.Reset();
    _masterpieceModel = std::move(masterpiece);
    _masterpieceModel->CollectedPoints.Subscribe(_shown, [this] { UpdateLooks(); });
    // A claim need not change the collected points, so the list of claimed ids has to trigger an
    // update as well.
    _account.ClaimedMasterpieceIds.Added.Subscribe(_shown, [this] { UpdateLooks(); });
}

// Claimed and claimable are independent: a previous build's chest that earned nothing shows nothing at all.
void WorldMapMasterpieceRewardBuildingView::UpdateLooks() const {
    const bool claimed = _account.IsMasterpieceRewardClaimed(_masterpieceModel->MasterpieceId.Value());
    const bool claimable = _masterpieceModel->IsClaimable();
    const bool neutral = !claimed && !claimable && !IsPreviousMasterpieceReward();
    // Claimable and unclaimed lights the claimable chest without a shadow; claimable and claimed
    // shows the claimed chest with one. If neither holds and this is no previous masterpiece's
    // reward, the neutral chest and the shadow show.
    _chestClaimable.SetActive(claimable && !claimed);
    _chestClaimed.SetActive(claimable && claimed);
    _chestNeutral.SetActive(neutral);
    _chestShadow.SetActive(claimed || neutral);
}

// The list is taken by value because the routine pauses between items: a reference could outlive
// the caller's list.
Routine WorldMapMasterpieceRewardBuildingView::CollectRewards(ItemList rewards) {
    for (const auto& item : rewards) {
        // Rewards that are no resources have no icon or bar to fly to; they are skipped without a
        // delay.
        const auto* resource = dynamic_cast<const ResourceModel*>(item.get());
        if (!resource) {
            continue;
        }
        const std::string symbol = resource->Symbol.Value();
        // The spawner gets a whole number, so the cast drops any fraction. The start is converted
        // from world to screen coordinates, as the chest stands in the world and the icons fly
        // over the interface.
        _spawner.StartSpawn(
            static_cast<int>(resource->Amount.Value()),
            {.Sprite = _icons.GetResource(symbol),
             .StartPosition = _camera.GetCamera().WorldToScreenPoint(WorldNode(_resourceSpawnPosition).Position()),
             .Target = _resourceBar.GetResourceTransform(symbol)});
        co_await Delay(Seconds(*_delayBetweenResources));
    }
}

void WorldMapBaseView::SendResourcesToConveyorBelt(const std::vector<std::shared_ptr<ResourceModel>>& resources) const {
    _conveyorBelt->SendResourcesCoroutine(GetNode().Life(), resources);
}

void WorldMapPreviousMasterpieceBuildingView::Awake() {
    // With two rewarded masterpieces in the history, indices 0 and 1 are active and index 2 is
    // not. This is decided once, on awaking.
    SetActive(PreviousMasterpieceIndex() < static_cast<int>(_history.MasterpiecesWithRewards().size()));
}

void WorldMapView::Initialize(const std::shared_ptr<MasterpieceModel>& masterpiece) const {
    // Inactive belts are included so that they already hold their masterpiece when they are
    // enabled later.
    for (const auto& belt : GetNode().GetComponentsInChildren<FakeResourceConveyorView>(Inactive::Include)) {
        belt->Initialize(masterpiece);
    }
}

const std::vector<Ref<WorldMapBaseView>>& WorldMapView::PlayerBaseViews() {
    // The search runs on the first call and its result is kept, so bases added afterwards do not
    // appear. The returned reference points into this view and must not outlive it.
    if (!_playerBaseViews) {
        _playerBaseViews = _basesParent.GetComponentsInChildren<WorldMapBaseView>(Inactive::Include);
    }
    return *_playerBaseViews;
}

const std::vector<Ref<WorldMapPreviousMasterpieceBuildingView>>& WorldMapView::PreviousMasterpieceViews() {
    // Cached in the same way, with inactive buildings included, since Awake may have switched some
    // off.
    if (!_previousMasterpieceViews) {
        _previousMasterpieceViews =
            _previousMasterpiecesParent.GetComponentsInChildren<WorldMapPreviousMasterpieceBuildingView>(
                Inactive::Include);
    }
    return *_previousMasterpieceViews;
}

void MasterpieceVisualView::Initialize(std::shared_ptr<MasterpieceModel> masterpiece, bool isCurrent) {
    _masterpieceModel = std::move(masterpiece);
    _masterpieceModel->CollectedPoints.Subscribe(
        Life(), [this] { ShowProgress(_masterpieceModel->GetProgressPercentage(), _masterpieceModel->IsComplete()); });
    if (_celebrationEffect) {
        _celebrationEffect.SetActive(isCurrent);
    }
}

void MasterpieceVisualView::ShowProgress(float progress, bool complete) const {
    const auto stages = _stagesParent.Children();
    // Progress counts as a fraction: with four stages 0.5 gives index 2. -1 matches no stage, so a
    // complete masterpiece shows the completed state alone.
    const int shown = complete ? -1 : static_cast<int>(std::floor(progress * static_cast<float>(stages.size())));
    for (int index = 0; index < std::ssize(stages); ++index) {
        stages[index].SetActive(index == shown);
    }
    _completedState.SetActive(complete);
}

void FakeResourceConveyorView::Awake() {
    // An assigned belt takes precedence; otherwise the belt must sit on this same node.
    _conveyorBelt = _belt ? Ref<ConveyorBeltView>(_belt) : GetNode().Require<ConveyorBeltView>();
}

void FakeResourceConveyorView::Initialize(std::shared_ptr<MasterpieceModel> masterpiece) {
    _masterpieceModel = std::move(masterpiece);
    // An inactive belt just keeps the model; OnEnable starts it later.
    if (GetNode().IsActiveInHierarchy()) {
        StartSpawning();
    }
}

void FakeResourceConveyorView::OnEnable() {
    StartSpawning();
}

void FakeResourceConveyorView::OnDisable() {
    StopRoutines();
    // A stopped routine never reaches its own last line, so the flag is cleared here; otherwise
    // the next enabling would start nothing.
    _spawning = false;
}

void FakeResourceConveyorView::StartSpawning() {
    // OnEnable can come before Initialize, and Initialize can come while the belt already runs;
    // the first has nothing to send and the second would double the flow.
    if (!_masterpieceModel || _spawning) {
        return;
    }
    // Set before Spawn, which clears it again if there is nothing left to deliver; set afterwards
    // it could stay true with no routine running.
    _spawning = true;
    Spawn();
    if (*_prewarm) {
        PreWarm(UnfinishedSymbols());
    }
}

std::vector<std::string> FakeResourceConveyorView::UnfinishedSymbols() const {
    std::vector<std::string> symbols;
    for (const auto& resource : _masterpieceModel->Resources) {
        if (!resource->IsComplete()) {
            symbols.push_back(resource->Resource->Symbol.Value());
        }
    }
    return symbols;
}

// The belt starts evenly filled, as if it had been running for a while.
void FakeResourceConveyorView::PreWarm(const std::vector<std::string>& symbols) const {
    if (symbols.empty()) {
        return;
    }
    auto& random = Random::Shared();
    // The upper bound is exclusive, as the index draw below relies on.
    const int count = random.Range(*_minResourcesPreWarmed, *_maxResourcesPreWarmed);
    for (int index = 0; index < count; ++index) {
        // The items are spaced by their index: a count of 4 places them at 0, 0.25, 0.5 and 0.75
        // of the belt, never at its very end.
        Send(symbols[random.Range(0, static_cast<int>(symbols.size()))],
             static_cast<float>(index) / static_cast<float>(count));
    }
}

Routine FakeResourceConveyorView::Spawn() {
    auto& random = Random::Shared();
    // The list is built anew each round, so a completed resource drops out and the routine ends
    // when none is left.
    for (auto symbols = UnfinishedSymbols(); !symbols.empty(); symbols = UnfinishedSymbols()) {
        // The reference stays valid across the wait, because the list is replaced only after the
        // item is sent. A resource completed during the wait is still sent this once.
        const auto& symbol = symbols[random.Range(0, static_cast<int>(symbols.size()))];
        // Raising the upper bound to the next float keeps the maximum itself within reach and
        // leaves a non-empty range when both settings are equal.
        co_await Delay(Seconds(
            random.Range(*_minSpawnInterval, std::nextafter(*_maxSpawnInterval, std::numeric_limits<float>::max()))));
        Send(symbol, 0);
    }
    // Lets a later Initialize or enabling start the belt again, for instance with a masterpiece
    // that still needs resources.
    _spawning = false;
}

void FakeResourceConveyorView::Send(const std::string& symbol, float fraction) const {
    // Sends a single unit made for show; fraction 0 is where Spawn puts a new item, and PreWarm
    // passes larger ones to place items further along.
    _conveyorBelt->SendResource(*MakeResource(symbol, 1), {}, fraction);
}

} // namespace Trelk::Core::inline Views
