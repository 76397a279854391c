/*
 * Declares the main scene's signals on a bus in two groups, by whether a subscriber is expected or
 * optional. ClickFallthroughSignal is in neither group, so it has to be declared elsewhere.
 */
#include "app/signals/Signals.h"

namespace Trelk::Core::inline Signals {
namespace {

// The fold over the comma declares the types one by one, from left to right, all with the same
// subscriber setting.
template <class... Signal>
void Declare(SignalBus& bus, SignalBus::Subscriber subscriber) {
    (bus.Declare<Signal>(subscriber), ...);
}

} // namespace

void DeclareGameSignals(SignalBus& bus) {
    Declare<NoPowerClickedSignal, FactoryModalOpenedSignal, FactoryModalClosedSignal, ResearchUpgradeModalOpenedSignal,
            ResearchUpgradeModalClosedSignal, ResourceUnlockedModalClosedSignal, AccountResourceClicked,
            AnnouncementGoToClicked, ZibHutProductionClaimed, WorkerHutModalSignal, MasterpieceSpendResourceSignal,
            MasterpieceModalOpenedSignal, MasterpieceBuildingClickSignal, TrophyConnectModalSignal,
            ProfileModalOpenedSignal, AchievementBadgeReceivedSignal, GlobalWorldMapNavigateSignal, VisitFriendSignal,
            NavigateToEventLandPlotSignal>(bus, SignalBus::Subscriber::Expected);
    Declare<ScreenSizeChangedSignal, ShowPrizePoolSignal, GameClosingSignal>(bus, SignalBus::Subscriber::Optional);
}

} // namespace Trelk::Core::inline Signals
