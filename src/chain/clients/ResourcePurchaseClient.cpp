/*
 * Sends a purchase to the backend, polls the resulting transfer until it is mined or fails, and
 * can bring the account's resources up to date. The steps are separate: waiting for a transfer
 * does not refresh the resources, so a caller must ask for that itself.
 */
#include "chain/clients/ResourcePurchaseClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "backend/utils/CollectionDiff.h"
#include "chain/converters/ChainTransferConverter.h"
#include "state/converters/ResourceConverter.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Clients {

const std::string ResourcePurchaseClient::FetchResourcesQuery = "query { account { resources { symbol amount } } }";

Task<std::shared_ptr<ChainTransferModel>> ResourcePurchaseClient::Deposit(double amount, std::string sourceSymbol,
                                                                          std::string targetSymbol) {
    const Json input =
        Json::Object({{"amount", amount}, {"sourceSymbol", sourceSymbol}, {"targetSymbol", targetSymbol}});
    const Json answer = co_await _graphQL.Fetch("mutation Deposit($input: Deposit!) { deposit(input: $input) { " +
                                                    Fragments::ChainTransferFragment + " } }",
                                                Json::Object({{"input", input}}));
    co_return _transferConverter.Convert(FromJson<ChainTransferDTO>(answer[DepositObjectName]));
}

Task<std::shared_ptr<ChainTransferModel>> ResourcePurchaseClient::GetTransfer(std::string transferId) {
    const Json answer =
        co_await _graphQL.FetchResilient("query TransferById($id: ID!) { account { transferById(id: $id) { " +
                                             Fragments::ChainTransferFragment + " } } }",
                                         Json::Object({{"id", transferId}}));
    const Json& transfer = answer[AccountObjectName][TransferByIdObjectName];
    // A null here means the backend returned no such transfer; throwing also ends a wait that is
    // polling for it.
    if (transfer.IsNull()) {
        throw std::runtime_error("There is no transfer " + transferId);
    }
    co_return _transferConverter.Convert(FromJson<ChainTransferDTO>(transfer));
}

// Block number 0 means not mined yet. A normal return covers both success and failure, so callers
// must look at ErrorReason. The error is checked only after a repeated read: a transfer that has
// already failed at the first read, with block 0, is returned after one more interval of 3 s.
Task<std::shared_ptr<ChainTransferModel>> ResourcePurchaseClient::WaitForTransferToFinish(std::string transferId) {
    auto transfer = co_await GetTransfer(transferId);
    while (transfer->BlockNumber.Value() == 0) {
        co_await Delay(std::chrono::milliseconds(DefaultPollingIntervalMS), Life());
        transfer = co_await GetTransfer(transferId);
        if (!transfer->ErrorReason.Value().empty()) {
            break;
        }
    }
    co_return transfer;
}

Task<> ResourcePurchaseClient::FetchResources() {
    const Json answer = co_await _graphQL.FetchResilient(FetchResourcesQuery);
    const Json& resources = answer[AccountObjectName][ResourcesObjectName];
    // A null list leaves the account's resources untouched, whereas an empty list is applied as a
    // change.
    if (!resources.IsNull()) {
        CollectionDiff::ApplyDiff(_accountModel.Resources,
                                  _resourceConverter.ConvertAll(FromJson<std::vector<ResourceDTO>>(resources)));
    }
}

} // namespace Trelk::Core::inline Clients
