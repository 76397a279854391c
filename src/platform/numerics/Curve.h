#pragma once

#include <boost/describe/enum.hpp>

#include <vector>

namespace Trelk {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
                        InOutSine, InBack, OutBack, InOutBack, OutElastic, OutBounce)

/// The eased progress at `t`, which is clamped to 0 to 1.
float Evaluate(Ease ease, float t);

/// A point of a curve, with the slopes on its two sides.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// A smooth curve through keyframes, level before the first and after the last.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> _keys;
};

} // namespace Trelk
