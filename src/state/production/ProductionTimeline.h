#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Trelk::Core::inline Production {

/// A stretch of time with the factors that hold inside it.
struct ProductionInterval {
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    float TimeFactor = 0;
    float OutcomeFactor = 0;

    int64_t Duration() const { return EndTime - StartTime; }

    /// Intervals that only touch do not overlap, and an empty one overlaps nothing.
    bool IsOverlapping(const ProductionInterval& other) const;

    /// The time both cover, with this interval's factors.
    std::optional<ProductionInterval> TryGetOverlap(const ProductionInterval& other) const;

    std::string ToString() const;
    bool operator==(const ProductionInterval&) const = default;
};

/// One run and the boosters accepted for it. It keeps its storage, so reusing it allocates nothing.
class ProductionTimeline {
public:
    void Reset();
    void AddProductionInterval(const ProductionInterval& interval);

    /// Ignored when it overlaps one that was accepted before.
    void AddTimeScaleInterval(const ProductionInterval& interval);

    /// The pieces of the run in which it advances, valid until the timeline is built again.
    std::span<const ProductionInterval> BuildFlatTimeline();

private:
    std::optional<ProductionInterval> _production;
    std::vector<ProductionInterval> _timeScales;
    std::vector<int64_t> _cuts;
    std::vector<ProductionInterval> _pieces;
};

namespace FactoryCore {

/// Cuts time at every interval's ends. A piece has the factors of the production interval that covers it (0 where
/// none does), its time factor multiplied by that of each time-scale interval that covers it.
std::vector<ProductionInterval> BuildFlatTimelineWithTimestamps(std::vector<ProductionInterval> productionIntervals,
                                                                std::span<const ProductionInterval> timeScaleIntervals);

} // namespace FactoryCore
} // namespace Trelk::Core::inline Production
