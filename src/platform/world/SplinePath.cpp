/*
 * Turns a few control points into a polyline with rounded corners and finds points on it by share
 * of its length. Samples builds the polyline on first use and keeps it, each sample carrying its
 * distance from the start; Length and Evaluate both read from it. Distances are in the node's
 * pixels until a result is converted to world units.
 */
#include "platform/world/SplinePath.h"

#include "platform/world/Camera.h"
#include "platform/world/WorldNode.h"

namespace Trelk {
namespace {

constexpr int StepsPerBend = 8;

/// The point `radius` away from a corner on the way to its neighbour, but no further than halfway.
Vector2 BendEnd(Vector2 corner, Vector2 neighbour, float radius) {
    // Stopping halfway keeps the bends of two neighbouring corners from overlapping: with corners
    // 100 apart, a radius of 80 becomes 50 on either side.
    return corner + (neighbour - corner).Normalized() * std::min(radius, Vector2::Distance(corner, neighbour) / 2);
}

} // namespace

HALVORA_COMPONENT(SplinePath);

const std::vector<SplinePath::Sample>& SplinePath::Samples() const {
    if (!_samples.empty()) {
        return _samples;
    }
    const auto& points = *_points;
    const auto add = [this](Vector2 point) {
        _samples.push_back({point, _samples.back().Distance + Vector2::Distance(_samples.back().Point, point)});
    };
    // An empty list of points raises here. A single point is added again at the end, so there are
    // always at least two samples, which Evaluate relies on.
    _samples.push_back({points.at(0), 0});
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        const Vector2 corner = points[index];
        const Vector2 entry = BendEnd(corner, points[index - 1], *_radius);
        const Vector2 exit = BendEnd(corner, points[index + 1], *_radius);
        for (int step = 0; step <= StepsPerBend; ++step) {
            const float t = static_cast<float>(step) / StepsPerBend;
            // The nested steps trace a quadratic curve from entry to exit that is pulled towards
            // the corner without touching it.
            add(Vector2::Lerp(Vector2::Lerp(entry, corner, t), Vector2::Lerp(corner, exit, t), t));
        }
    }
    add(points.back());
    return _samples;
}

std::vector<Vector3> SplinePath::ControlPoints() const {
    std::vector<Vector3> points;
    for (const Vector2 point : *_points) {
        points.push_back(WorldNode(GetNode()).ToWorld(point));
    }
    return points;
}

float SplinePath::Length() const {
    return Samples().back().Distance / World::PixelsPerUnit;
}

Vector3 SplinePath::Evaluate(float percent) const {
    const auto& samples = Samples();
    const float distance = samples.back().Distance * Math::Clamp01(percent);
    const auto after =
        std::ranges::lower_bound(samples.begin() + 1, samples.end() - 1, distance, {}, &Sample::Distance);
    const auto before = after - 1;
    const float span = after->Distance - before->Distance;
    // Samples may coincide, as with a single control point, and then there is no span to divide
    // by.
    const float share = span > 0 ? (distance - before->Distance) / span : 0;
    return WorldNode(GetNode()).ToWorld(Vector2::Lerp(before->Point, after->Point, share));
}

} // namespace Trelk
