/*
 * Opens the masterpiece and event modals through ModalFactory::Open, giving it the view type, the
 * template path and the arguments for that view. None of these functions is a coroutine: they hand
 * back the Task that Open returns, so the caller awaits it and gets the view from it. The view
 * headers are included because Open is instantiated with these types, while the header only
 * declares them.
 */
#include "masterpieces/factories/MasterpieceModals.h"

#include "masterpieces/views/contribution/SpendResourcesView.h"
#include "masterpieces/views/events/EventBoosterViews.h"
#include "masterpieces/views/rewards/MasterpieceLeaderboardViews.h"
#include "masterpieces/views/rewards/MasterpieceRewardViews.h"
#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Factories {

Task<Ref<SpendResourcesView>> CreateResourceSpendView(ModalFactory& modals,
                                                      std::shared_ptr<MasterpieceModel> masterpiece,
                                                      std::function<void(bool)> onClose) {
    // Both arguments arrive by value and are moved on, so the callback and this share of the model
    // reach Open without another copy.
    return modals.Open<SpendResourcesView>("masterpieces/modals/SpendResourcesModal", std::move(masterpiece),
                                           std::move(onClose));
}

Task<Ref<MasterpieceLeaderboardModalView>>
CreateMasterpieceLeaderboardModal(ModalFactory& modals, std::shared_ptr<MasterpieceModel> masterpiece,
                                  bool currentMasterpiece) {
    return modals.Open<MasterpieceLeaderboardModalView>("masterpieces/modals/MasterpieceLeaderboardModal",
                                                        std::move(masterpiece), currentMasterpiece);
}

Task<Ref<MasterpieceRewardModalView>>
CreateMasterpieceRewardModal(ModalFactory& modals, std::shared_ptr<MasterpieceModel> masterpiece,
                             Ref<WorldMapMasterpieceRewardBuildingView> rewardBuildingView) {
    // The view type and the path are not tied together by the compiler, so a change of one has to
    // be matched by hand in the other.
    return modals.Open<MasterpieceRewardModalView>("masterpieces/modals/MasterpieceRewardModal", std::move(masterpiece),
                                                   std::move(rewardBuildingView));
}

Task<Ref<EventBoosterHutModalView>> CreateEventBoosterHutModal(ModalFactory& modals,
                                                               std::shared_ptr<EventModel> event) {
    return modals.Open<EventBoosterHutModalView>("masterpieces/modals/EventBoosterHutModal", std::move(event));
}

} // namespace Trelk::Core::inline Factories
