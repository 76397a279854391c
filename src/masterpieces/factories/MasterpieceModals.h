/*
 * Declares the functions that open the masterpiece and event modals, each returning a Task that
 * yields the view of the opened modal. Callers need only a ModalFactory and the model to show.
 */
#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
// Models and views are only declared, since shared_ptr, Ref and Task can name an incomplete type
// in a signature; code that uses the returned view must include its header.
class EventModel;
class MasterpieceModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {
class EventBoosterHutModalView;
class MasterpieceLeaderboardModalView;
class MasterpieceRewardModalView;
class SpendResourcesView;
class WorldMapMasterpieceRewardBuildingView;
} // namespace Trelk::Core::inline Views

namespace Trelk::Core::inline Factories {

// Declared inside Factories because a declaration elsewhere would introduce a different class.
class ModalFactory;

/// `onClose` learns whether the player gave something; it may be empty.
Task<Ref<SpendResourcesView>> CreateResourceSpendView(ModalFactory& modals,
                                                      std::shared_ptr<MasterpieceModel> masterpiece,
                                                      std::function<void(bool)> onClose = {});
/// `currentMasterpiece` offers the contribute button.
Task<Ref<MasterpieceLeaderboardModalView>>
CreateMasterpieceLeaderboardModal(ModalFactory& modals, std::shared_ptr<MasterpieceModel> masterpiece,
                                  bool currentMasterpiece);
Task<Ref<MasterpieceRewardModalView>>
CreateMasterpieceRewardModal(ModalFactory& modals, std::shared_ptr<MasterpieceModel> masterpiece,
                             Ref<WorldMapMasterpieceRewardBuildingView> rewardBuildingView);
Task<Ref<EventBoosterHutModalView>> CreateEventBoosterHutModal(ModalFactory& modals, std::shared_ptr<EventModel> event);

} // namespace Trelk::Core::inline Factories
