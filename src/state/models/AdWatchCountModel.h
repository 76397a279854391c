#pragma once

#include "platform/reactive/Property.h"
#include "state/dtos/AccountDTO.h"

namespace Trelk::Core::inline Models {

/// How many rewards of one placement key the server has counted today.
class AdWatchCountModel {
public:
    explicit AdWatchCountModel(std::string adPlacement) : AdPlacement(std::move(adPlacement)) {}
    explicit AdWatchCountModel(const AdWatchCountDTO& dto)
        : AdPlacement(dto.AdPlacement), Count(dto.Count), ResetsAt(dto.ResetsAt) {}

    const std::string AdPlacement;
    Property<int> Count;
    Property<DateTime> ResetsAt;

    std::string Id() const { return AdPlacement; }
    bool operator==(const AdWatchCountModel& other) const { return AdPlacement == other.AdPlacement; }

    /// Those who watch the count find the new reset time in place.
    void UpdateFrom(const AdWatchCountModel& other) {
        ResetsAt.Set(other.ResetsAt.Value());
        Count.Set(other.Count.Value());
    }
};

} // namespace Trelk::Core::inline Models
