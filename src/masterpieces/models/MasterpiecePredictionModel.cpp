/*
 * Copies a newer forecast into the held one field by field, so that subscribers to its properties
 * and resource list stay attached.
 */
#include "masterpieces/models/MasterpiecePredictionModel.h"

#include "backend/utils/CollectionDiff.h"
#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

void MasterpiecePredictionModel::UpdateFrom(const MasterpiecePredictionModel& other) {
    MasterpiecePoints.Set(other.MasterpiecePoints.Value());
    ExperiencePoints.Set(other.ExperiencePoints.Value());
    RequiredPower.Set(other.RequiredPower.Value());
    UpdatableUtil::UpdateCollection(other.Resources.Items(), Resources);
}

} // namespace Trelk::Core::inline Models
