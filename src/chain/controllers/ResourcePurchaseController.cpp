/*
 * Places an order through the client, waits for its transfer to finish, and refreshes the
 * resources before handing the finished transfer back.
 */
#include "chain/controllers/ResourcePurchaseController.h"

#include "app/utils/Utils.h"
#include "chain/clients/ResourcePurchaseClient.h"
#include "chain/models/ChainTransferModel.h"

namespace Trelk::Core::inline Controllers {

Task<std::shared_ptr<ChainTransferModel>> ResourcePurchaseController::Deposit(double amount, std::string sourceSymbol,
                                                                              std::string targetSymbol) {
    const auto transfer = co_await _client.Deposit(amount, sourceSymbol, targetSymbol);
    auto result = co_await _client.WaitForTransferToFinish(transfer->Id);
    // An empty reason means success; otherwise the throw comes before the refresh is started.
    if (!result->ErrorReason.Value().empty()) {
        throw std::runtime_error(result->ErrorReason.Value());
    }
    co_await WhenDone(LogExceptionIfFaulted(_client.FetchResources()));
    co_return result;
}

} // namespace Trelk::Core::inline Controllers
