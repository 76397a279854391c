#include "town/views/belts/PathFollower.h"

#include "platform/engine/Drawn.h"
#include "platform/engine/Tween.h"
#include "platform/numerics/Random.h"
#include "platform/world/Camera.h"

namespace Trelk::Core::inline Views {
namespace {

/// A walk that goes nowhere still takes a moment, so that the round cannot spin within one frame.
constexpr float ShortestWalkSeconds = 0.05f;

} // namespace

HALVORA_COMPONENT(PathFollower);

void PathFollower::ResetObjectToAnimate(const Node& figure) {
    static_cast<Node&>(_objectToAnimate) = figure ? figure : GetNode();
    if (IsActiveAndEnabled() && !_waypoints.empty()) {
        StopRoutines();
        Walk(_objectToAnimate, Random::Shared().Range(0, static_cast<int>(_waypoints.size())));
    }
}

Routine PathFollower::Walk(Node figure, int firstWaypoint) {
    for (std::size_t index = firstWaypoint;; index = (index + 1) % _waypoints.size()) {
        const Node waypoint = _waypoints[index];
        figure.Set("isHammering", false);
        figure.Set("isMoving", true);
        co_await WalkTo(figure, waypoint);
        figure.Set("isMoving", false);
        if (waypoint.Name() == *_specialWaypointName) {
            figure.Set("isHammering", true);
            co_await Delay(Seconds(Random::Shared().Range(*_minStopTime, *_maxStopTime)));
        }
    }
}

Task<> PathFollower::WalkTo(const Node& figure, const Node& waypoint) const {
    const Vector2 start = figure.Offset();
    const Vector2 end = waypoint.MapTo(figure.Parent(), {});
    const float seconds = Vector2::Distance(start, end) / World::PixelsPerUnit / *_speed;
    figure.Set("moveX", end.X > start.X ? 1 : -1);
    return Tween(RoutineLife(), Seconds(std::max(seconds, ShortestWalkSeconds)), Ease::Linear, [=](float progress) {
        // A figure that nobody sees keeps its pace, and is moved only when it is drawn and at each waypoint.
        if (progress == 1 || IsDrawnInHierarchy(figure)) {
            figure.SetOffset(Vector2::Lerp(start, end, progress));
        }
    });
}

} // namespace Trelk::Core::inline Views
