/*
 * Computes eased progress for a fraction of time, and the values of a curve between keyframes.
 * Most easing shapes are written as slow starts, from which `Out` and `InOut` derive the other
 * variants by mirroring. A `Curve` sorts its keys on construction, and the binary search in its
 * `Evaluate` relies on that order.
 */
#include "platform/numerics/Curve.h"

#include "platform/numerics/Math.h"

namespace Trelk {
namespace {

using Shape = float (*)(float);

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Sine(float t) {
    return 1 - std::cos(t * Math::Pi / 2);
}

float Back(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Out(Shape in, float t) {
    return 1 - in(1 - t);
}

float InOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// At 1 this formula gives about 1.0005, so the exact end comes from the range check in `Evaluate`.
float OutElastic(float t) {
    return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Math::Pi / 3);
}

/// A fall and three ever smaller hops, each a parabola.
float OutBounce(float t) {
    const float x = t * 2.75f;
    // The parabola reaches 1 at `halfWidth` on either side of `middle`, so neighbouring hops meet.
    // For t = 0.5, x is 1.375 and the second hop gives 1 + 0.015625 - 0.25 = 0.765625.
    const auto hop = [x](float middle, float halfWidth) { return 1 + Quad(x - middle) - Quad(halfWidth); };
    return x < 1 ? hop(0, 1) : x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return Math::Clamp01(t);
    }
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(Quad, t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(Back, t);
    case Ease::InOutBack:
        return InOut(Back, t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so that keys sharing a time keep their given order and form a jump.
    std::ranges::stable_sort(_keys, {}, &Keyframe::Time);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    // Equal slopes at both ends make the bend cancel the smooth step's curve: a quarter of the way
    // from 0 to 1, 0.15625 + 0.09375 = 0.25.
    return Curve({{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::Time);
    if (next == _keys.begin()) {
        return next->Value;
    }
    const Keyframe& last = *std::prev(next);
    if (next == _keys.end()) {
        return last.Value;
    }
    // Greater than zero, because `last` is at or before `time` and `next` is strictly after it.
    const float length = next->Time - last.Time;
    const float t = (time - last.Time) / length;
    const float bend = (last.OutTangent * (1 - t) - next->InTangent * t) * t * (1 - t) * length;
    return Math::SmoothStep(last.Value, next->Value, t) + bend;
}

} // namespace Trelk
