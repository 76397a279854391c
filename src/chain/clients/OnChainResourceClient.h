#pragma once

#include "backend/models/Repository.h"
#include "chain/contracts/IChainToken.h"
#include "chain/dtos/ChainDTOs.h"
#include "chain/dtos/PrizePoolDTO.h"

namespace Trelk {
class IHttpClient;
}

namespace Trelk::Wallets {
class WalletKit;
}

namespace Trelk::Core::inline Models {
class AuthUserModel;
class ChainResourceModel;
class OnChainResourceMappingModel;
class ResourceModel;
struct EndpointConfiguration;
inline namespace Model {
class ChainTransferHistoryModel;
}
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class ChainTransferConverter;
class ResourceConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Utils {
class ITimer;
}

namespace Trelk::Core::inline Clients {

class IFirebaseAuthWrapper;
class IGraphQLClient;
class IWeb3Client;

/// The one client of the chain side: the token contracts of the resources, the on-chain balances, the transfer
/// history, deposits and withdrawals, and two lookups for other features.
class OnChainResourceClient : public Owner {
public:
    static constexpr auto POLL_ON_CHAIN_RESOURCES_TASK_ID = "PollOnChainResources";

    OnChainResourceClient(IGraphQLClient& graphQL, OnChainResourceMappingModel& mapping, ITokenFactory& tokenFactory,
                          IRepository<ChainResourceModel>& balances,
                          IRepository<ChainTransferHistoryModel>& historyRepository,
                          const ChainTransferConverter& historyConverter, ITimer& timer,
                          const ResourceConverter& resourceConverter, IWeb3Client& web3Client,
                          IFirebaseAuthWrapper& auth, const EndpointConfiguration& endpoints,
                          const AuthUserModel& authUser, Wallets::WalletKit& kit, IHttpClient& http);

    Task<> FetchResourceMapping();
    Task<> FetchOnChainResources();
    /// Stores nothing. A wallet that holds none of it has 0.
    Task<std::shared_ptr<ResourceModel>> FetchOnChainResourceByWalletAddress(std::string walletAddress,
                                                                             std::string symbol);
    /// Always the same model, brought up to date in place.
    Task<std::shared_ptr<ChainTransferHistoryModel>> GetTransferHistory();
    /// The largest id of that type among the transfers in a block, or -1.
    Task<int64_t> GetLatestTransferId(ChainTransactionType type);
    /// Fails while that transfer is in no block yet.
    Task<> FetchHistoryAndThrowIfPendingTransaction(std::string pendingTransferId);

    /// Approves the escrow and deposits into it from the active wallet; returns the deposit's hash.
    Task<std::string> Deposit(std::string symbol, double amount);
    Task<std::string> TransferFromChain(double amount, std::string symbol) {
        return Deposit(std::move(symbol), amount);
    }
    /// A plain token transfer from the active wallet; returns its hash.
    Task<std::string> Transfer(std::string toAddress, std::string symbol, double amount);
    /// Asks the backend to send resources out to a wallet; returns the id of the new transfer.
    Task<std::string> TransferToChain(int amount, std::string symbol, std::optional<std::string> walletAddress);

    /// Fetches the balances `count` times, 5 s apart; a new call starts the count again.
    void ScheduleResourcePolling(int count);

    Task<std::optional<PrizePoolDTO>> GetPrizePool();
    Task<std::string> GetFSLRedirectUrl();

private:
    struct Prepared {
        std::shared_ptr<IChainToken> Token;
        WalletHandle Wallet;
    };

    Task<> EnsureResourceMapping();
    Task<std::string> GetDepositAddress();
    Task<Prepared> PrepareMove(std::string symbol, double amount);
    Task<std::shared_ptr<IChainEscrow>> EscrowFor(BigInteger chainId, std::string address);
    Task<> PollResources(int count);

    IGraphQLClient& _graphQL;
    OnChainResourceMappingModel& _mapping;
    ITokenFactory& _tokenFactory;
    IRepository<ChainResourceModel>& _balances;
    IRepository<ChainTransferHistoryModel>& _historyRepository;
    const ChainTransferConverter& _historyConverter;
    ITimer& _timer;
    const ResourceConverter& _resourceConverter;
    IWeb3Client& _web3Client;
    IFirebaseAuthWrapper& _auth;
    const EndpointConfiguration& _endpoints;
    const AuthUserModel& _authUser;
    Wallets::WalletKit& _kit;
    IHttpClient& _http;
    std::shared_ptr<IChainEscrow> _escrowContract;
};

} // namespace Trelk::Core::inline Clients
