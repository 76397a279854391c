#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class AreaModel;
}

namespace Trelk::Core::inline Views {

/// Switches on one item for each worker of an area.
class AreaBoosterAmountIndicatorView : public Component {
public:
    void Initialize(const std::shared_ptr<AreaModel>& areaModel);

private:
    Child<> _itemsParent{this, "itemsParent"};
};

} // namespace Trelk::Core::inline Views
