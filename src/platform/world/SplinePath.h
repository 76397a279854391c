#pragma once

#include "platform/engine/Component.h"

namespace Trelk {

/// A way through the world: straight between its control points and rounded at them. The `Spline` of Halvora.World.
/// Something that follows it at an even pace adds `speed / Length()` a second to its percent.
class SplinePath : public Component {
public:
    std::vector<Vector3> ControlPoints() const;
    /// In world units, as long as it is drawn: the way does not foreshorten.
    float Length() const;
    /// The point at that share of the length, from 0 to 1.
    Vector3 Evaluate(float percent) const;

private:
    struct Sample {
        Vector2 Point;
        /// In pixels from the start.
        float Distance;
    };

    const std::vector<Sample>& Samples() const;

    Setting<std::vector<Vector2>> _points{this, "points"};
    Setting<float> _radius{this, "radius"};
    mutable std::vector<Sample> _samples;
};

} // namespace Trelk
