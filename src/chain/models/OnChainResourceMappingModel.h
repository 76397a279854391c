#pragma once

#include "chain/contracts/IChainToken.h"
#include "platform/reactive/OrderedMap.h"

namespace Trelk::Core::inline Models {

/// Which token contract stands for which resource symbol, as the backend said last.
class OnChainResourceMappingModel {
public:
    using TokenMap = OrderedMap<std::string, std::shared_ptr<IChainToken>>;

    /// Absent until the first mapping has arrived; then replaced as a whole by each later one.
    std::optional<TokenMap> Contracts;
};

} // namespace Trelk::Core::inline Models
