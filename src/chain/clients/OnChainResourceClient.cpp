/*
 * Moves resources between the game and a blockchain, and reads the balances, transfer history and
 * prize pool that the backend reports. Moves made by the player's wallet first pass one
 * preparation step that yields the token contract and the wallet; a withdrawal is instead left to
 * the backend. The token mapping is loaded by the first move that finds none and then reused, as
 * is the escrow contract while its address and chain stay the same.
 */
#include "chain/clients/OnChainResourceClient.h"

#include "app/models/Configurations.h"
#include "app/utils/StringExtensions.h"
#include "app/utils/Timer.h"
#include "app/utils/Utils.h"
#include "auth/clients/IFirebaseAuthWrapper.h"
#include "auth/models/AuthUserModel.h"
#include "backend/clients/IGraphQLClient.h"
#include "chain/clients/Web3Client.h"
#include "chain/contracts/Contracts.h"
#include "chain/converters/ChainTransferConverter.h"
#include "chain/models/OnChainResourceMappingModel.h"
#include "platform/net/Http.h"
#include "platform/wallet/WalletKit.h"
#include "state/converters/ResourceConverter.h"

namespace Trelk::Core::inline Clients {
namespace {

constexpr int64_t PollPeriodMilliseconds = 5000;

const std::string MappingQuery = "query { resources { symbol contractAddress iconUrl chainId } }";
const std::string OwnBalancesQuery = "query{ account { resourcesOnChain{ symbol amount } } }";
const std::string WalletBalanceQuery =
    "query ResourcesOnChain($walletAddress: String!, $filteredBySymbols: [String!]){ "
    "resourcesOnChain(walletAddress: $walletAddress, filteredBySymbols: $filteredBySymbols) { symbol amount } }";
const std::string HistoryQuery =
    "query { account { transfers { id type transactionHash blockNumber resource { symbol amount } } } }";
const std::string DepositAddressQuery =
    "query GetDepositAddress($accountUid: String!) { depositAddress(accountUid: $accountUid) }";
const std::string WithdrawMutation =
    "mutation Withdraw($amount: Int!, $resource: String!, $walletAddress: String) { "
    "withdraw(amount: $amount, resource: $resource, walletAddress: $walletAddress) { id } }";
const std::string PrizePoolQuery = "query GetPrizePool { prizePool { symbol amount } }";

// Refuses 0 as well as negative amounts; callers run it first, before anything is sent.
void RequirePositive(double amount) {
    if (amount <= 0) {
        throw std::invalid_argument("amount must be positive");
    }
}

void RequireHash(const TransactionReceipt& receipt, const char* failure) {
    if (receipt.TransactionHash.empty()) {
        throw std::runtime_error(failure);
    }
}

} // namespace

// Keeps references only, so each object passed in must outlive the client.
OnChainResourceClient::OnChainResourceClient(IGraphQLClient& graphQL, OnChainResourceMappingModel& mapping,
                                             ITokenFactory& tokenFactory, IRepository<ChainResourceModel>& balances,
                                             IRepository<ChainTransferHistoryModel>& historyRepository,
                                             const ChainTransferConverter& historyConverter, ITimer& timer,
                                             const ResourceConverter& resourceConverter, IWeb3Client& web3Client,
                                             IFirebaseAuthWrapper& auth, const EndpointConfiguration& endpoints,
                                             const AuthUserModel& authUser, Wallets::WalletKit& kit, IHttpClient& http)
    : _graphQL(graphQL),
      _mapping(mapping),
      _tokenFactory(tokenFactory),
      _balances(balances),
      _historyRepository(historyRepository),
      _historyConverter(historyConverter),
      _timer(timer),
      _resourceConverter(resourceConverter),
      _web3Client(web3Client),
      _auth(auth),
      _endpoints(endpoints),
      _authUser(authUser),
      _kit(kit),
      _http(http) {}

// Builds the map aside and puts it into the model only at the end, so a bad answer or a token that
// cannot be created leaves the earlier mapping in force. Symbols missing from the new answer
// disappear with the old map.
Task<> OnChainResourceClient::FetchResourceMapping() {
    const Json answer = co_await _graphQL.FetchResilient(MappingQuery);
    const auto records = FromJson<std::vector<OnChainResourceDTO>>(answer["resources"]);
    OnChainResourceMappingModel::TokenMap contracts;
    for (const OnChainResourceDTO& record : records) {
        auto token = co_await _tokenFactory.Create(record.ContractAddress, record.Symbol, record.IconUrl,
                                                   BigInteger(record.ChainId), ABI::TRELK_RESOURCE_TOKEN);
        // When a symbol comes twice, the later record wins and its token replaces the earlier one.
        if (auto* held = contracts.Find(record.Symbol)) {
            *held = std::move(token);
        } else {
            contracts.Add(record.Symbol, std::move(token));
        }
    }
    _mapping.Contracts = std::move(contracts);
}

// Fetches only while no mapping is held; later changes on the backend are seen only after a direct
// call to FetchResourceMapping.
Task<> OnChainResourceClient::EnsureResourceMapping() {
    if (_mapping.Contracts) {
        co_return;
    }
    co_await FetchResourceMapping();
    if (!_mapping.Contracts) {
        throw std::logic_error("missing chain resource mapping");
    }
}

// Each balance is stored as soon as it is converted, and nothing is removed. For an answer of A,
// null, B the call stores A, throws at the null and never reaches B.
Task<> OnChainResourceClient::FetchOnChainResources() {
    const Json answer = co_await _graphQL.FetchResilient(OwnBalancesQuery);
    const auto records = FromJson<std::vector<std::optional<ResourceDTO>>>(answer["account"]["resourcesOnChain"]);
    for (const auto& record : records) {
        if (!record) {
            throw std::runtime_error("DTO was null");
        }
        _balances.Upsert(_resourceConverter.ConvertOnChain(*record));
    }
}

Task<std::shared_ptr<ResourceModel>>
OnChainResourceClient::FetchOnChainResourceByWalletAddress(std::string walletAddress, std::string symbol) {
    const Json answer = co_await _graphQL.FetchResilient(
        WalletBalanceQuery,
        Json::Object({{"walletAddress", walletAddress}, {"filteredBySymbols", Json::Array({symbol})}}));
    const auto records = FromJson<std::vector<ResourceDTO>>(answer["resourcesOnChain"]);
    // The query filters by a single symbol, so the first record is the one wanted.
    if (records.empty()) {
        co_return MakeResource(symbol, 0);
    }
    co_return _resourceConverter.ConvertOnChain(records.front());
}

Task<std::shared_ptr<ChainTransferHistoryModel>> OnChainResourceClient::GetTransferHistory() {
    const Json answer = co_await _graphQL.FetchResilient(HistoryQuery);
    const auto records = FromJson<std::optional<std::vector<ChainTransferDTO>>>(answer["account"]["transfers"]);
    co_return _historyRepository.Upsert(_historyConverter.Convert(records));
}

// Refreshes the history, then compares ids as numbers, since as text "9" would rank above "10". A
// block number of 0 marks a transfer not yet mined. With ids 4 in block 120, 9 in block 0 and 7 in
// block 125, all of the type asked for, the answer is 7.
Task<int64_t> OnChainResourceClient::GetLatestTransferId(ChainTransactionType type) {
    const auto history = co_await GetTransferHistory();
    int64_t latest = -1;
    for (const auto& transfer : *history->History) {
        if (transfer->Type == type && transfer->BlockNumber.Value() > 0) {
            latest = std::max(latest, static_cast<int64_t>(std::stoll(transfer->Id)));
        }
    }
    co_return latest;
}

// Returns normally also when the history does not list the id, so a normal return alone does not
// prove that the transfer exists.
Task<> OnChainResourceClient::FetchHistoryAndThrowIfPendingTransaction(std::string pendingTransferId) {
    const auto history = co_await GetTransferHistory();
    for (const auto& transfer : *history->History) {
        if (transfer->Id == pendingTransferId && transfer->BlockNumber.Value() == 0) {
            throw std::runtime_error("Block number for transfer id " + pendingTransferId + " is 0");
        }
    }
}

// Checks the amount first, as that needs no request. The mapping must be ensured before the
// lookup, or a move made before it was loaded would find no token. The result shares ownership of
// the token, so a mapping replaced later does not take it away from a move in progress.
Task<OnChainResourceClient::Prepared> OnChainResourceClient::PrepareMove(std::string symbol, double amount) {
    RequirePositive(amount);
    co_await EnsureResourceMapping();
    const auto* token = _mapping.Contracts ? _mapping.Contracts->Find(symbol) : nullptr;
    if (token == nullptr) {
        throw std::invalid_argument("no mapping for symbol " + symbol);
    }
    if (!co_await _web3Client.IsConnected()) {
        throw std::runtime_error("Wallet is not connected");
    }
    co_return Prepared{*token, _kit.ActiveWallet()};
}

// The address and the escrow are obtained before the approval, so a failure there costs no
// transaction. The approval must come before the deposit, because an ERC-20 token lets another
// contract take funds only within an allowance its holder has granted.
Task<std::string> OnChainResourceClient::Deposit(std::string symbol, double amount) {
    const Prepared move = co_await PrepareMove(symbol, amount);
    const std::string depositAddress = co_await GetDepositAddress();
    const auto escrow = co_await EscrowFor(move.Token->ChainId(), depositAddress);
    RequireHash(co_await move.Token->Approve(move.Wallet, depositAddress, amount), "Approval transaction failed");
    const TransactionReceipt deposit = co_await escrow->Deposit(move.Wallet, move.Token->Contract(), amount);
    RequireHash(deposit, "Deposit transaction failed");
    co_return deposit.TransactionHash;
}

// Two tokens on one chain share the kept contract, while alternating between chains creates it
// anew each time. If creation throws, the earlier one stays.
Task<std::shared_ptr<IChainEscrow>> OnChainResourceClient::EscrowFor(BigInteger chainId, std::string address) {
    // The approval goes to the address fetched now, so the deposit must go there too, on that token's chain.
    if (!_escrowContract || _escrowContract->ContractAddress() != address || _escrowContract->ChainId() != chainId) {
        _escrowContract = co_await ChainEscrow::CreateAsync(_kit, chainId, address, ABI::ESCROW);
    }
    co_return _escrowContract;
}

Task<std::string> OnChainResourceClient::GetDepositAddress() {
    const Json answer =
        co_await _graphQL.FetchResilient(DepositAddressQuery, Json::Object({{"accountUid", _authUser.UID.Value()}}));
    co_return answer["depositAddress"].AsString();
}

Task<std::string> OnChainResourceClient::Transfer(std::string toAddress, std::string symbol, double amount) {
    const Prepared move = co_await PrepareMove(symbol, amount);
    const TransactionReceipt receipt = co_await move.Token->Transfer(move.Wallet, toAddress, amount);
    RequireHash(receipt, "Cannot track block hash will schedule a long pool");
    co_return receipt.TransactionHash;
}

// Uses Fetch where the queries use FetchResilient, since a repeated withdrawal could send the
// resources twice. A missing wallet address goes out as an explicit null.
Task<std::string> OnChainResourceClient::TransferToChain(int amount, std::string symbol,
                                                         std::optional<std::string> walletAddress) {
    RequirePositive(amount);
    const Json answer = co_await _graphQL.Fetch(
        WithdrawMutation, Json::Object({{"resource", symbol},
                                        {"amount", amount},
                                        {"walletAddress", walletAddress ? Json(*walletAddress) : Json()}}));
    co_return answer["withdraw"]["id"].AsString();
}

// The first fetch comes one period after the call. A count of 0 or less returns before the timer
// is touched, which ends the chain of polls but does not cancel one already scheduled.
void OnChainResourceClient::ScheduleResourcePolling(int count) {
    if (count <= 0) {
        return;
    }
    _timer.ScheduleTaskIn(Life(), POLL_ON_CHAIN_RESOURCES_TASK_ID, PollPeriodMilliseconds, count,
                          [this](int left) { PollResources(left); });
}

// A failed fetch is logged and still uses up one count, so it does not stop the polling. The next
// one is scheduled only after the fetch has ended, so the gap is the period plus the fetch's own
// time. A count of 3 schedules again with 2, then 1, and stops at 0.
Task<> OnChainResourceClient::PollResources(int count) {
    co_await WhenDone(LogExceptionIfFaulted(FetchOnChainResources()));
    ScheduleResourcePolling(count - 1);
}

Task<std::optional<PrizePoolDTO>> OnChainResourceClient::GetPrizePool() {
    const Json answer = co_await _graphQL.FetchResilient(PrizePoolQuery);
    const Json& prizePool = answer["prizePool"];
    if (prizePool.IsNull()) {
        // No pool on record: whatever the banner shows stays.
        co_return std::nullopt;
    }
    co_return FromJson<PrizePoolDTO>(prizePool);
}

// A plain HTTP request, bound to this client's lifetime, with the user's token as a bearer header.
// An unsuccessful response throws before the body is parsed.
Task<std::string> OnChainResourceClient::GetFSLRedirectUrl() {
    const auto user = co_await _auth.GetCurrentUser();
    HttpRequest request{.Url = _endpoints.Http + "/oauth/token"};
    request.Headers = {{"Authorization", "Bearer " + ToJWTString(user ? user->AccessToken : "")}};
    const HttpResponse response = co_await _http.Send(std::move(request), Life());
    if (!response.IsSuccess()) {
        throw std::runtime_error("Failed to get FSL redirect url: " + response.Error);
    }
    co_return Json::Parse(response.Body)["data"]["redirect"].AsString();
}

} // namespace Trelk::Core::inline Clients
