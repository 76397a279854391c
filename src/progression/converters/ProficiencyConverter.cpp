/*
 * Turns the proficiency records into models: the level table of a resource, the account's place in
 * that table, and the leaderboard. Symbols are put in upper case in all three, so that a state
 * finds its table whatever case the records use. The table must be in the configuration before a
 * state is converted, since the state's levels are looked up there.
 */
#include "progression/converters/ProficiencyConverter.h"

#include "auth/models/LiteProfileModel.h"

namespace Trelk::Core::inline Converter {

namespace {

std::shared_ptr<ProficiencyLeaderboardEntryModel> ConvertRow(const ProficiencyLeaderboardEntryDTO& record) {
    auto row = std::make_shared<ProficiencyLeaderboardEntryModel>();
    row->Position.Set(record.Position);
    row->CollectedAmount.Set(record.CollectedAmount);
    // An entry without a profile is still a valid row; its Profile is then not set here.
    if (record.Profile) {
        row->Profile.Set(std::make_shared<LiteProfileModel>(*record.Profile));
    }
    return row;
}

} // namespace

std::shared_ptr<ProficiencyResourceConfigModel>
ProficiencyConfigConverter::Convert(const ProficiencyResourceConfigDTO& record) const {
    auto table = std::make_shared<ProficiencyResourceConfigModel>();
    table->Symbol = ToUpper(record.Symbol);
    // The index follows the order of the records, starting at 0, so the records must arrive lowest
    // level first.
    for (int index = 0; const auto& level : record.Levels) {
        table->Levels.push_back(std::make_shared<ProficiencyResourceConfigModel::Level>(
            level.RequiredAmount, level.InputDiscountFactor, index++));
    }
    return table;
}

std::shared_ptr<ProficiencyResourceModel> ProficiencyConverter::Convert(const ProficiencyStateDTO& record) const {
    const auto table = _configuration.GetById(ToUpper(record.Symbol));
    if (!table) {
        return nullptr;
    }
    // With 10 levels, a claimed level of 12 becomes 9. The size is cast to int before the
    // subtraction because an unsigned 0 - 1 would wrap round for an empty table. Negative values
    // pass through unchanged.
    const int claimed = std::min(record.ClaimedLevel, static_cast<int>(table->Levels.size()) - 1);
    auto proficiency = std::make_shared<ProficiencyResourceModel>(table->Symbol);
    proficiency->CollectedAmount.Set(record.CollectedAmount);
    proficiency->CurrentLevel.Set(table->GetLevelByIdx(claimed));
    // At the last level this asks for an index one past the end, 10 in a table of 10, so
    // GetLevelByIdx has to accept that.
    proficiency->NextLevel.Set(table->GetLevelByIdx(claimed + 1));
    return proficiency;
}

std::shared_ptr<ProficiencyResourceLeaderboardModel>
ProficiencyLeaderboardConverter::Convert(const ProficiencyResourceLeaderboardDTO& record) const {
    if (record.Symbol.empty()) {
        throw std::invalid_argument("missing symbol");
    }
    auto leaderboard = std::make_shared<ProficiencyResourceLeaderboardModel>(ToUpper(record.Symbol));
    for (const auto& row : record.Leaderboard) {
        leaderboard->Leaderboard.Add(ConvertRow(row));
    }
    // The player's own row comes separately from the list, so it can be present even when the list
    // does not contain it.
    if (record.EntryByUserId) {
        leaderboard->OwnEntry.Set(ConvertRow(*record.EntryByUserId));
    }
    return leaderboard;
}

} // namespace Trelk::Core::inline Converter
