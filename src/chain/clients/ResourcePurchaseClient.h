#pragma once

#include "platform/async/Task.h"

namespace Trelk::Core::inline Models {
class AccountModel;
inline namespace Model {
class ChainTransferModel;
}
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class ChainTransferConverter;
class ResourceConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// Buys a game resource with a token of the smart wallet, and follows the purchase until it is mined.
class ResourcePurchaseClient : public Owner {
public:
    static constexpr int64_t DefaultPollingIntervalMS = 3000;
    static constexpr auto DepositObjectName = "deposit";
    static constexpr auto AccountObjectName = "account";
    static constexpr auto TransferByIdObjectName = "transferById";
    static constexpr auto ResourcesObjectName = "resources";
    static const std::string FetchResourcesQuery;

    ResourcePurchaseClient(IGraphQLClient& graphQL, const ChainTransferConverter& transferConverter,
                           const ResourceConverter& resourceConverter, AccountModel& accountModel)
        : _graphQL(graphQL),
          _transferConverter(transferConverter),
          _resourceConverter(resourceConverter),
          _accountModel(accountModel) {}

    /// Sent once: a purchase spends the player's tokens, so a lost answer must not buy again.
    Task<std::shared_ptr<ChainTransferModel>> Deposit(double amount, std::string sourceSymbol,
                                                      std::string targetSymbol);
    Task<std::shared_ptr<ChainTransferModel>> GetTransfer(std::string transferId);
    /// Until the purchase is in a block or has failed; there is no limit.
    Task<std::shared_ptr<ChainTransferModel>> WaitForTransferToFinish(std::string transferId);
    Task<> FetchResources();

private:
    IGraphQLClient& _graphQL;
    const ChainTransferConverter& _transferConverter;
    const ResourceConverter& _resourceConverter;
    AccountModel& _accountModel;
};

} // namespace Trelk::Core::inline Clients
