#pragma once

#include "app/utils/ReactiveExtensionMethods.h"
#include "economy/dtos/ShopDTO.h"

namespace Trelk::Core::inline Models {

/// From which account level the shop opens.
class ShopDefinitionModel : public IDefaultData {
public:
    void UpdateFrom(const ShopDefinitionDTO& record) {
        MinLevel = record.MinLevel;
        IsInitialized.Set(true);
    }

    /// An account level index: 0 is the first level.
    int MinLevel = 0;
};

} // namespace Trelk::Core::inline Models
