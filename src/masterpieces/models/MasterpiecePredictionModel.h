#pragma once

#include "platform/reactive/ObservableList.h"
#include "platform/reactive/Property.h"

#include <string>

namespace Trelk::Core::inline Models {

class ResourceModel;

/// The server's forecast of a planned contribution. There is one at a time.
class MasterpiecePredictionModel {
public:
    static constexpr const char* MasterpiecePredictionId = "MasterpiecePrediction";

    std::string Id() const { return MasterpiecePredictionId; }
    void UpdateFrom(const MasterpiecePredictionModel& other);

    bool HasOutcome() const {
        return MasterpiecePoints.Value() > 0 || ExperiencePoints.Value() > 0 || !Resources.IsEmpty();
    }

    Property<float> MasterpiecePoints;
    Property<float> ExperiencePoints;
    ObservableList<std::shared_ptr<ResourceModel>> Resources;
    Property<float> RequiredPower;
};

} // namespace Trelk::Core::inline Models
