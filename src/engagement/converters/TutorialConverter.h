#pragma once

#include "engagement/dtos/TutorialDTO.h"
#include "engagement/models/TutorialModel.h"

#include <memory>

namespace Trelk::Core::inline Converter {

/// Between the tutorial's model and the record the device keeps.
class TutorialConverter {
public:
    TutorialDTO Convert(const TutorialModel& model) const;
    /// A name that is no state, say from an older game, reads as no state at all.
    std::shared_ptr<TutorialModel> Convert(const TutorialDTO& record) const;
};

} // namespace Trelk::Core::inline Converter
