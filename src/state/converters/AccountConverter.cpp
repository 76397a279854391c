/*
 * Copies an account record into a new AccountModel, turning its lists of records into observable
 * lists of models. Resources and wallets may be absent from a record, and the model notes whether
 * they were there.
 */
#include "state/converters/AccountConverter.h"

#include "state/dtos/Required.h"
#include "state/models/AdWatchCountModel.h"
#include "state/models/EventBoosterModel.h"

namespace Trelk::Core::inline Converter {

namespace {

// Appends without clearing or looking for duplicates, which suits the freshly made account below.
// Model must be constructible from Record.
template <class Model, class Record>
void AddEach(ObservableList<std::shared_ptr<Model>>& models, const std::vector<Record>& records) {
    for (const auto& record : records) {
        models.Add(std::make_shared<Model>(record));
    }
}

} // namespace

std::shared_ptr<AccountModel> AccountConverter::Convert(const AccountDTO& record) const {
    auto account = std::make_shared<AccountModel>(_balancing);

    account->Id = record.Id;
    account->UpdatedAt = record.UpdatedAt;
    account->ExperiencePoints.Set(record.ExperiencePoints);
    account->SkillPoints.Set(record.SkillPoints);
    account->Power.Set(record.Power);
    // A record without a refill time counts as 0 milliseconds.
    account->MillisecondsUntilRefill.Set(record.PowerMillisecondsUntilRefill.value_or(0));
    account->WalletAddress.Set(record.WalletAddress);
    account->AssignedNormalWorkers.Set(record.AssignedWorkers);
    account->AssignedEventWorkers.Set(record.AssignedEventWorkers);
    account->GlobalCoordinate.Set(std::optional<CoordinateModel>(record.GlobalCoordinate));
    for (const int id : Required(record.ClaimedMasterpieceIds, "claimedMasterpieceIds")) {
        account->AddClaimedMasterpieceID(id);
    }
    AddEach(account->EventBoosters, Required(record.EventBoosters, "eventBoosters"));
    AddEach(account->AdWatchCounts, Required(record.AdWatchCounts, "adWatchCounts"));

    // Tells a missing list from an empty one: both leave Resources without entries, but the flag
    // is false for the first and true for the second. Wallets follow the same rule.
    account->ListsResources = record.Resources.has_value();
    if (record.Resources) {
        AddEach(account->Resources, *record.Resources);
    }
    account->ListsWallets = record.Wallets.has_value();
    if (record.Wallets) {
        AddEach(account->Wallets, *record.Wallets);
    }
    return account;
}

} // namespace Trelk::Core::inline Converter
