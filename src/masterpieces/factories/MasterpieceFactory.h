/*
 * Declares the factory for the rows shown in the masterpiece views, together with the set of
 * templates it draws on. A caller passes the model or the plain values of one row and the node to
 * use as its parent, and gets back a Ref to the typed view. The Create methods are const, so
 * making a row leaves the stored set of templates as it was.
 */
#pragma once

#include "masterpieces/models/MasterpieceModel.h"
#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {
class LeaderboardRewardRowView;
class MasterpieceInputView;
class MasterpieceLeaderboardRowView;
class MasterpieceResourceProgressRowView;
class MasterpieceRewardRowView;
class SquadLeaderboardRowView;
} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Factories {

/// The row templates of the masterpiece views.
struct MasterpieceRowTemplates {
    // MasterpieceInstaller fills these fields with designated initialisers, which C++ requires in
    // declaration order, so a field moved here must move there too.
    Template ResourceProgressRowView;
    Template LeaderboardRowView;
    Template InputView;
    Template LeaderboardRewardRowView;
    Template MasterpieceRewardRowView;
    Template SquadLeaderboardRow;
};

/// Makes every row of the masterpiece views from its template, with its services, and initialises it.
class MasterpieceFactory {
public:
    MasterpieceFactory(Container& container, MasterpieceRowTemplates templates)
        : _container(container), _templates(std::move(templates)) {}

    Ref<MasterpieceResourceProgressRowView>
    CreateResourceProgressRow(const std::shared_ptr<MasterpieceResourceProgressModel>& model, const Node& parent) const;
    Ref<MasterpieceLeaderboardRowView> CreateLeaderboardRow(const std::shared_ptr<MasterpieceLeaderboardModel>& model,
                                                            const Node& parent) const;
    Ref<SquadLeaderboardRowView> CreateSquadLeaderboardRow(const std::shared_ptr<SquadLeaderboardEntryModel>& model,
                                                           const Node& parent) const;
    Ref<MasterpieceInputView> CreateInputView(const std::shared_ptr<MasterpieceResourceProgressModel>& model,
                                              const ObservableList<std::shared_ptr<ResourceModel>>& playerResources,
                                              const Node& parent, float batteryCostPerResource) const;
    Ref<LeaderboardRewardRowView> CreateLeaderboardRewardRow(const std::shared_ptr<LeaderboardRewardModel>& model,
                                                             const Node& parent) const;
    // Has no model, unlike the other rows: the caller supplies the row number and both reward
    // lists directly.
    Ref<MasterpieceRewardRowView> CreateMasterpieceRewardRow(int rowNumber, const ItemList& rewards,
                                                             const ItemList& battlePassRewards,
                                                             const Node& parent) const;

private:
    // Held by reference, so the container must outlive the factory, whereas the templates below
    // are the factory's own.
    Container& _container;
    MasterpieceRowTemplates _templates;
};

} // namespace Trelk::Core::inline Factories
