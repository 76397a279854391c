/*
 * Splits time into pieces inside which no factor changes. The ends of the intervals become sorted
 * cuts, each pair of neighbouring cuts becomes a piece, and the piece takes its factors from the
 * intervals that cover it. `ProductionTimeline` does this for one run in buffers that it keeps,
 * then drops the pieces in which the run stands still; the free function handles many runs and
 * keeps those pieces. Call `Reset` before describing a new run, or the boosters of the last one
 * stay.
 */
#include "state/production/ProductionTimeline.h"

#include <algorithm>
#include <sstream>

namespace Trelk::Core::inline Production {

namespace {

using Intervals = std::span<const ProductionInterval>;

void CollectCuts(Intervals productions, Intervals timeScales, std::vector<int64_t>& cuts) {
    cuts.clear();
    for (const Intervals intervals : {productions, timeScales}) {
        for (const auto& interval : intervals) {
            cuts.push_back(interval.StartTime);
            cuts.push_back(interval.EndTime);
        }
    }
    std::ranges::sort(cuts);
    // A booster that starts with the run gives the same cut twice, which would make an empty
    // piece.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
}

ProductionInterval PieceBetween(int64_t start, int64_t end, Intervals productions, Intervals timeScales) {
    // Both factors start at 0, and a time scale only multiplies, so a piece outside production
    // stays at 0.
    ProductionInterval piece{start, end};
    for (const auto& production : productions) {
        // No cut lies inside a piece, so an interval that overlaps it covers all of it. Where
        // productions overlap, the last one in the list wins.
        if (production.IsOverlapping(piece)) {
            piece.TimeFactor = production.TimeFactor;
            piece.OutcomeFactor = production.OutcomeFactor;
        }
    }
    for (const auto& timeScale : timeScales) {
        if (timeScale.IsOverlapping(piece)) {
            piece.TimeFactor *= timeScale.TimeFactor;
        }
    }
    return piece;
}

/// `productions` are in the order of their starts; `cuts` is working storage.
void Flatten(Intervals productions, Intervals timeScales, std::vector<int64_t>& cuts,
             std::vector<ProductionInterval>& pieces) {
    CollectCuts(productions, timeScales, cuts);
    // Starts at 1, so fewer than two cuts give no piece and `end - 1` cannot wrap around.
    for (size_t end = 1; end < cuts.size(); ++end) {
        pieces.push_back(PieceBetween(cuts[end - 1], cuts[end], productions, timeScales));
    }
}

int64_t WithinItsMinute(int64_t time) {
    constexpr int64_t minute = 60'000;
    // The remainder of a negative time is negative, so a minute is added: -1 gives 59'999.
    return (time % minute + minute) % minute;
}

} // namespace

bool ProductionInterval::IsOverlapping(const ProductionInterval& other) const {
    return std::max(StartTime, other.StartTime) < std::min(EndTime, other.EndTime);
}

std::optional<ProductionInterval> ProductionInterval::TryGetOverlap(const ProductionInterval& other) const {
    if (!IsOverlapping(other)) {
        return std::nullopt;
    }
    return ProductionInterval{std::max(StartTime, other.StartTime), std::min(EndTime, other.EndTime), TimeFactor,
                              OutcomeFactor};
}

std::string ProductionInterval::ToString() const {
    std::ostringstream text;
    text << "start=" << WithinItsMinute(StartTime) << ", end=" << WithinItsMinute(EndTime)
         << ", duration=" << Duration() << ", timeFactor=" << TimeFactor << ", outcomeFactor=" << OutcomeFactor;
    return text.str();
}

void ProductionTimeline::Reset() {
    _production.reset();
    _timeScales.clear();
}

void ProductionTimeline::AddProductionInterval(const ProductionInterval& interval) {
    _production = interval;
}

void ProductionTimeline::AddTimeScaleInterval(const ProductionInterval& interval) {
    // Only accepted intervals block others: after 0-10, 5-15 is refused, and 12-20 is still
    // accepted.
    if (std::ranges::none_of(_timeScales, [&](const auto& accepted) { return accepted.IsOverlapping(interval); })) {
        _timeScales.push_back(interval);
    }
}

std::span<const ProductionInterval> ProductionTimeline::BuildFlatTimeline() {
    _pieces.clear();
    if (_production) {
        Flatten({&*_production, 1}, _timeScales, _cuts, _pieces);
        // The negated test also drops a NaN factor, which `<= 0` would let through.
        std::erase_if(_pieces, [](const auto& piece) { return !(piece.OutcomeFactor > 0 && piece.TimeFactor > 0); });
    }
    return _pieces;
}

std::vector<ProductionInterval>
FactoryCore::BuildFlatTimelineWithTimestamps(std::vector<ProductionInterval> productionIntervals,
                                             std::span<const ProductionInterval> timeScaleIntervals) {
    // Sorts the function's own copy. Runs with equal starts keep their order, so the later of them
    // wins where they overlap.
    std::ranges::stable_sort(productionIntervals, {}, &ProductionInterval::StartTime);
    std::vector<int64_t> cuts;
    std::vector<ProductionInterval> pieces;
    Flatten(productionIntervals, timeScaleIntervals, cuts, pieces);
    return pieces;
}

} // namespace Trelk::Core::inline Production
