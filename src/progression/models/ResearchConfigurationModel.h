#pragma once

#include "app/utils/ReactiveExtensionMethods.h"
#include "progression/dtos/ResearchDTO.h"

namespace Trelk::Core::inline Models {

/// The configured researches, by symbol.
class ResearchConfigurationModel : public IDefaultData {
public:
    void UpdateFrom(const ResearchConfigurationModel& other);

    ObservableMap<std::string, ResearchConfigurationDTO::Entry> Researches;
};

} // namespace Trelk::Core::inline Models
