/*
 * Creates the masterpiece screens' row views from templates. The methods share one sequence:
 * instantiate the template under the given parent with the container, bind the new view to its
 * data through Initialize, and return it. The factory keeps no reference to the rows, so tracking
 * and removing them is up to the caller and the parent node.
 */
#include "masterpieces/factories/MasterpieceFactory.h"

#include "masterpieces/views/contribution/MasterpieceInputView.h"
#include "masterpieces/views/rewards/MasterpieceLeaderboardViews.h"
#include "masterpieces/views/rewards/MasterpieceRewardViews.h"

namespace Trelk::Core::inline Factories {

Ref<MasterpieceResourceProgressRowView>
MasterpieceFactory::CreateResourceProgressRow(const std::shared_ptr<MasterpieceResourceProgressModel>& model,
                                              const Node& parent) const {
    const auto row =
        _templates.ResourceProgressRowView.Instantiate<MasterpieceResourceProgressRowView>(_container, parent);
    // Initialize must come before the return, since callers get the row as ready and do not bind
    // it themselves.
    row->Initialize(model);
    return row;
}

Ref<MasterpieceLeaderboardRowView>
MasterpieceFactory::CreateLeaderboardRow(const std::shared_ptr<MasterpieceLeaderboardModel>& model,
                                         const Node& parent) const {
    const auto row = _templates.LeaderboardRowView.Instantiate<MasterpieceLeaderboardRowView>(_container, parent);
    // This row takes the model by reference, unlike its siblings, so the pointer must not be null.
    row->Initialize(*model);
    return row;
}

Ref<SquadLeaderboardRowView>
MasterpieceFactory::CreateSquadLeaderboardRow(const std::shared_ptr<SquadLeaderboardEntryModel>& model,
                                              const Node& parent) const {
    const auto row = _templates.SquadLeaderboardRow.Instantiate<SquadLeaderboardRowView>(_container, parent);
    row->Initialize(model);
    return row;
}

Ref<MasterpieceInputView>
MasterpieceFactory::CreateInputView(const std::shared_ptr<MasterpieceResourceProgressModel>& model,
                                    const ObservableList<std::shared_ptr<ResourceModel>>& playerResources,
                                    const Node& parent, float batteryCostPerResource) const {
    const auto row = _templates.InputView.Instantiate<MasterpieceInputView>(_container, parent);
    // The player's resources are passed on as the observable list itself, not as a snapshot made
    // here. The battery cost is per unit of resource and is handed over unscaled.
    row->Initialize(model, playerResources, batteryCostPerResource);
    return row;
}

Ref<LeaderboardRewardRowView>
MasterpieceFactory::CreateLeaderboardRewardRow(const std::shared_ptr<LeaderboardRewardModel>& model,
                                               const Node& parent) const {
    const auto row = _templates.LeaderboardRewardRowView.Instantiate<LeaderboardRewardRowView>(_container, parent);
    // The model brings its Previous link along, so the tier before needs no argument of its own.
    row->Initialize(model);
    return row;
}

Ref<MasterpieceRewardRowView> MasterpieceFactory::CreateMasterpieceRewardRow(int rowNumber, const ItemList& rewards,
                                                                             const ItemList& battlePassRewards,
                                                                             const Node& parent) const {
    const auto row = _templates.MasterpieceRewardRowView.Instantiate<MasterpieceRewardRowView>(_container, parent);
    // Both reward columns go into one row, and either list may be empty as far as this method is
    // concerned. The row number is passed on unchanged, so the caller decides where counting
    // starts.
    row->Initialize(rowNumber, rewards, battlePassRewards);
    return row;
}

} // namespace Trelk::Core::inline Factories
