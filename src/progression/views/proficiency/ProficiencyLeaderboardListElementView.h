/*
 * Declares a leaderboard row that shows one entry's profile, rank and amount. It keeps the entry,
 * so that IsInitialized can tell a filled row from an empty one.
 */
#pragma once

#include "platform/engine/Component.h"
#include "progression/models/ProficiencyLeaderboardModel.h"
#include "ui/views/IInitializer.h"

namespace Trelk::Core::inline Views {

class ProfileView;

/// One player's rank and collected amount; hidden without an entry.
class ProficiencyLeaderboardListElementView : public Component,
                                              public IInitializer<std::shared_ptr<ProficiencyLeaderboardEntryModel>> {
public:
    bool IsInitialized() const override { return _data != nullptr; }
    void Initialize(const std::shared_ptr<ProficiencyLeaderboardEntryModel>& entry) override;

private:
    Child<ProfileView> _walletProfileView{this, "walletProfileView"};
    Child<Text> _rankText{this, "rankText"};
    Child<Text> _collectedAmountText{this, "collectedAmountText"};
    // Null before the first Initialize, and again after one that was given no entry.
    std::shared_ptr<ProficiencyLeaderboardEntryModel> _data;
};

} // namespace Trelk::Core::inline Views
