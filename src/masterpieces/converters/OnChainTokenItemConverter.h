#pragma once

#include "chain/models/OnChainTokenModel.h"
#include "state/converters/IItemConverter.h"

namespace Trelk::Core::inline Converter {

/// Reads a reward that is paid out on the chain.
class OnChainTokenItemConverter : public IItemConverter<OnChainTokenModel> {
public:
    std::string GetItemType() const override { return "OnChainToken"; }
    std::shared_ptr<OnChainTokenModel> Convert(const ItemDTO& item) const override {
        return std::make_shared<OnChainTokenModel>(item);
    }
};

} // namespace Trelk::Core::inline Converter
