#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class BuildingModel;
}

namespace Trelk::Core::inline Views {

/// Shows its node at some levels of a building.
class BuildingLevelDependentDecorator : public Component {
public:
    void BuildingModel(const Models::BuildingModel& model);

private:
    Setting<std::vector<int>> _levelsToShow{this, "levelsToShow"};
};

} // namespace Trelk::Core::inline Views
