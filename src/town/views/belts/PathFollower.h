#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Walks a figure from waypoint to waypoint for ever, and lets it hammer at the special ones.
/// The figure has the properties `moveX`, `isMoving` and `isHammering`.
class PathFollower : public Component {
public:
    const Node& ObjectToAnimate() const { return _objectToAnimate; }
    /// Starts anew, towards a random waypoint. Without a figure the follower's own node walks.
    void ResetObjectToAnimate(const Node& figure);

private:
    void OnEnable() override { ResetObjectToAnimate(_objectToAnimate); }

    Routine Walk(Node figure, int firstWaypoint);
    Task<> WalkTo(const Node& figure, const Node& waypoint) const;

    Children<> _waypoints{this, "waypoints"};
    /// In world units a second.
    Setting<float> _speed{this, "speed", 5};
    OptionalChild<> _objectToAnimate{this, "objectToAnimate"};
    Setting<std::string> _specialWaypointName{this, "specialWaypointName", "HammerWaypoint"};
    Setting<float> _minStopTime{this, "minStopTime", 1};
    Setting<float> _maxStopTime{this, "maxStopTime", 3};
};

} // namespace Trelk::Core::inline Views
