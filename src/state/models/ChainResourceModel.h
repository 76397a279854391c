#pragma once

#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

/// An amount of a resource that is held on the chain, and so kept apart from the game's balances.
class ChainResourceModel final : public ResourceModel {
public:
    using ResourceModel::ResourceModel;
};

} // namespace Trelk::Core::inline Models
