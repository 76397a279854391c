/*
 * Builds masterpiece models from the server's records, with small converters nested in larger
 * ones. MasterpieceConverter drives the converters for resources, leaderboards, stages and tiers,
 * and AddAll moves their results into the model's observable lists. The player's contribution and
 * the forecast have converters of their own. Reward items go through the shared ItemConverter,
 * which is held by reference and must outlive the converters that use it.
 */
#include "masterpieces/converters/MasterpieceConverter.h"

#include "auth/models/LiteProfileModel.h"
#include "state/dtos/Required.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Converter {

namespace {

// Appends in the given order and clears nothing first, so it suits the newly made models here; a
// second call on the same list would add to it.
template <class T>
void AddAll(ObservableList<T>& list, const std::vector<T>& items) {
    for (const T& item : items) {
        list.Add(item);
    }
}

} // namespace

std::shared_ptr<MasterpieceResourceProgressModel>
MasterpieceResourceProgressConverter::Convert(const MasterpieceResourceProgressDTO& record) const {
    // The received amount becomes the resource's own amount and the goal is kept beside it: 30
    // received of 100 gives a resource of 30 with a Target of 100.
    auto progress = std::make_shared<MasterpieceResourceProgressModel>(MakeResource(record.Symbol, record.Amount),
                                                                       record.ConsumedPowerPerUnit);
    progress->Target.Set(record.Target);
    return progress;
}

std::shared_ptr<MasterpieceLeaderboardModel>
MasterpieceLeaderboardConverter::Convert(const MasterpieceLeaderboardDTO& record) const {
    auto row = std::make_shared<MasterpieceLeaderboardModel>();
    row->Position.Set(record.Position);
    row->MasterpiecePoints.Set(record.MasterpiecePoints);
    // Without a profile the row still carries its rank and points, so readers must allow for a
    // Profile that was not set.
    if (record.Profile) {
        row->Profile.Set(std::make_shared<LiteProfileModel>(*record.Profile));
    }
    return row;
}

std::shared_ptr<SquadModel> SquadConverter::Convert(const SquadDTO& record) const {
    auto squad = std::make_shared<SquadModel>(record.ID, record.Name);
    for (const auto& member : record.Members) {
        squad->Members.push_back(std::make_shared<LiteProfileModel>(member));
    }
    return squad;
}

std::shared_ptr<SquadLeaderboardEntryModel>
MasterpieceSquadLeaderboardEntryConverter::Convert(const SquadLeaderboardEntryDTO& record) const {
    auto row = std::make_shared<SquadLeaderboardEntryModel>();
    row->Position.Set(record.Position);
    row->MasterpiecePoints.Set(record.MasterpiecePoints);
    row->Squad = _squads.Convert(record.Squad);
    return row;
}

std::shared_ptr<MasterpieceRewardStageModel>
MasterpieceRewardStageConverter::Convert(const MasterpieceRewardStageDTO& record) const {
    // The columns are filtered separately, so an unknown item shortens only its own column.
    return std::make_shared<MasterpieceRewardStageModel>(record.RequiredMasterpiecePoints,
                                                         _items.ConvertKnown(record.Rewards),
                                                         _items.ConvertKnown(record.BattlePassRewards));
}

std::shared_ptr<MasterpieceModel> MasterpieceConverter::Convert(const MasterpieceDTO& record) const {
    auto masterpiece = std::make_shared<MasterpieceModel>();
    masterpiece->MasterpieceId.Set(record.Id);
    masterpiece->Name.Set(record.Name);
    masterpiece->CollectedPoints.Set(record.CollectedPoints);
    masterpiece->RequiredPoints.Set(record.RequiredPoints);
    // Matched by enumerator name, not by number, so the names in both enums must agree while their
    // order may differ.
    masterpiece->Type = ParseEnum<MasterpieceType>(EnumName(record.Type));
    masterpiece->AddressableLabel.Set(record.AddressableLabel);
    masterpiece->EventId = record.EventId;
    masterpiece->StartedAt = record.StartedAt;
    // If Required throws, the half-filled masterpiece is released with its pointer and the caller
    // receives none.
    AddAll(masterpiece->SoloLeaderboard, _players.ConvertAll(Required(record.Leaderboard, "leaderboard")));
    AddAll(masterpiece->Resources, _resources.ConvertAll(Required(record.Resources, "resources")));
    AddAll(masterpiece->SquadLeaderboard, _squads.ConvertAll(Required(record.SquadLeaderboard, "squadLeaderboard")));
    AddAll(masterpiece->RewardStages, _stages.ConvertAll(record.RewardStages));

    std::shared_ptr<LeaderboardRewardModel> previous;
    for (const auto& tier : _tiers.ConvertAll(record.LeaderboardRewards)) {
        // The exchange returns the tier before and stores this one for the next round. Tiers with
        // Top 1, 3 and 10 get a null Previous, then 1, then 3. The links follow the order of the
        // record; nothing is sorted here.
        tier->Previous.Set(std::exchange(previous, tier));
        masterpiece->LeaderboardRewards.Add(tier);
    }
    return masterpiece;
}

std::shared_ptr<MasterpieceContributionModel>
MasterpieceContributionConverter::Convert(const MasterpieceContributionDTO& record) const {
    auto contribution = std::make_shared<MasterpieceContributionModel>();
    // A player without a standing keeps the model's initial position and points.
    if (const auto& standing = record.ProfileByUserId) {
        contribution->Position.Set(standing->Position);
        contribution->MasterpiecePoints.Set(standing->MasterpiecePoints);
        // The existing profile model is updated in place rather than replaced, so references to it
        // stay valid. A standing without a profile is read as an empty one.
        contribution->Profile->UpdateFrom(LiteProfileModel(standing->Profile.value_or(ProfileDTO())));
    }
    // Required even when there is no standing above.
    AddAll(contribution->SpentItems, MakeResources(Required(record.ResourcesByUserId, "resourcesByUserId")));
    return contribution;
}

std::shared_ptr<MasterpiecePredictionModel>
MasterpiecePredictionConverter::Convert(const MasterpiecePredictionDTO& record) const {
    auto prediction = std::make_shared<MasterpiecePredictionModel>();
    prediction->MasterpiecePoints.Set(record.MasterpiecePoints);
    prediction->ExperiencePoints.Set(record.ExperiencePoints);
    prediction->RequiredPower.Set(record.RequiredPower);
    AddAll(prediction->Resources, MakeResources(record.Resources));
    return prediction;
}

} // namespace Trelk::Core::inline Converter
