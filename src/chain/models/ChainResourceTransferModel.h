#pragma once

#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Models {

/// What one transfer form shows: the resources on offer, the chosen one with its balance, and the amount typed.
class ChainResourceTransferModel {
public:
    ChainResourceTransferModel(ResourceList models, bool toChain) : ToChain(toChain), Models(std::move(models)) {}

    Property<double> TransferAmount{0};
    /// Its symbol is the chosen resource; its amount mirrors that resource's balance.
    std::shared_ptr<ResourceModel> SelectedModel;
    /// True from the game to a wallet.
    bool ToChain;
    ResourceList Models;
};

} // namespace Trelk::Core::inline Models
