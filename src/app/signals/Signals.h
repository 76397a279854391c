#pragma once

#include "platform/di/SignalBus.h"
#include "platform/numerics/Vector.h"

#include <boost/describe.hpp>

#include <string>

namespace Trelk::Core::inline Models {

class AreaModel;
class FullProfileModel;
class MasterpieceModel;
class ResourceModel;

/// Where the button of an announcement leads.
BOOST_DEFINE_ENUM_CLASS(AnnouncementGoType, NONE, TO_EVENT)

} // namespace Trelk::Core::inline Models

// What one feature tells the others over the signal bus.
namespace Trelk::Core::inline Signals {

/// A click that no element of the interface took.
struct ClickFallthroughSignal {};

/// The window is closing: what is under way ends now, so that its actions leave with the last upload.
struct GameClosingSignal {};

struct ScreenSizeChangedSignal {
    Vector2Int ScreenSize;
};

/// A factory could not start for lack of power.
struct NoPowerClickedSignal {};

struct FactoryModalOpenedSignal {};
struct FactoryModalClosedSignal {};
struct ResearchUpgradeModalOpenedSignal {};
struct ResearchUpgradeModalClosedSignal {};
struct MasterpieceModalOpenedSignal {};
struct AchievementBadgeReceivedSignal {};

struct ResourceUnlockedModalClosedSignal {
    /// The resource's symbol.
    std::string Type;
};

struct AccountResourceClicked {
    std::string Symbol;
};

struct AnnouncementGoToClicked {
    AnnouncementGoType GoToType = AnnouncementGoType::NONE;
};

struct ZibHutProductionClaimed {
    std::string Symbol;
    int Amount = 0;
};

struct WorkerHutModalSignal {
    enum class ActionType { OPENED, CLOSED, ASSIGNED, CONFIRMED };

    ActionType Action = ActionType::OPENED;
    std::shared_ptr<AreaModel> Area;
};

struct MasterpieceSpendResourceSignal {
    int MasterpieceId = 0;
    std::vector<std::shared_ptr<ResourceModel>> Resources;
    float PointsEarned = 0;
};

struct MasterpieceBuildingClickSignal {
    std::shared_ptr<Models::MasterpieceModel> MasterpieceModel;
};

struct TrophyConnectModalSignal {
    bool IsOpening = false;
};

struct ProfileModalOpenedSignal {
    std::shared_ptr<FullProfileModel> Profile;
};

struct GlobalWorldMapNavigateSignal {
    Vector2Int Coordinates;
};

struct VisitFriendSignal {
    bool IsOpening = false;
};

struct NavigateToEventLandPlotSignal {
    std::string EventSkinName;
};

struct ShowPrizePoolSignal {
    bool IsVisible = false;
};

/// Declares the signals of the main scene.
void DeclareGameSignals(SignalBus& bus);

} // namespace Trelk::Core::inline Signals
