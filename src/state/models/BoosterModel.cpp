/*
 * Copies a booster record into a time window and tells whether a moment falls inside it.
 */
#include "state/models/BoosterModel.h"

#include "state/dtos/BoosterDTO.h"

namespace Trelk::Core::inline Models {

BoosterModel::BoosterModel(const BoosterDTO& record)
    : StartTime(record.StartTime), EndTime(record.EndTime), BoostValue(record.BoostValue) {}

bool BoosterModel::IsRunning(DateTime now) const {
    // Both ends count: a start at 12:00:00 already holds at 11:59:58.
    return now >= StartTime - std::chrono::seconds(2) && now <= EndTime;
}

} // namespace Trelk::Core::inline Models
