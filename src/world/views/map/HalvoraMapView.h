/*
 * Gathers the anchor nodes of a town's world and switches the event nodes between a live event and
 * none.
 */
#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// The root of a town's world objects.
class HalvoraMapView : public Component {
public:
    void SetEventLive(bool isLive) const {
        // The cover and EventInactive share one state, opposite to EventActive: true shows only
        // EventActive, false shows the other two.
        EventAreaCover.SetActive(!isLive);
        EventActive.SetActive(isLive);
        EventInactive.SetActive(!isLive);
    }

    Child<> LandPlotsParent{this, "landPlotsParent"};
    Child<> EventParent{this, "eventParent"};
    Child<> EventTimerPosition{this, "eventTimerPosition"};
    Child<> EventAreaCover{this, "eventAreaCover"};
    Child<> EventInactive{this, "eventInactive"};
    Child<> EventActive{this, "eventActive"};
};

} // namespace Trelk::Core::inline Views
