#pragma once

#include "platform/async/Task.h"

namespace Trelk::Core::inline Models::inline Model {
class ChainTransferModel;
}

namespace Trelk::Core::inline Clients {
class ResourcePurchaseClient;
}

namespace Trelk::Core::inline Controllers {

/// Carries a purchase from the order to the resource in the account.
class ResourcePurchaseController : public Owner {
public:
    explicit ResourcePurchaseController(ResourcePurchaseClient& client) : _client(client) {}

    /// Fails with the server's reason when the purchase failed on the chain. Once it has been mined, a failed refresh
    /// of the resources is only logged: the purchase is done all the same.
    Task<std::shared_ptr<ChainTransferModel>> Deposit(double amount, std::string sourceSymbol,
                                                      std::string targetSymbol);

private:
    ResourcePurchaseClient& _client;
};

} // namespace Trelk::Core::inline Controllers
