/*
 * Declares the client through which the wallet and sign-in code reaches the backend; each
 * operation is a coroutine that finishes when the server has answered.
 */
#pragma once

#include "auth/dtos/WalletAuthDTOs.h"
#include "platform/async/Task.h"
#include "state/models/WalletModel.h"

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// The backend's operations on wallets. Only the first two go out while nobody is signed in.
class AuthClient : public Owner {
public:
    explicit AuthClient(IGraphQLClient& graphQL) : _graphQL(graphQL) {}

    // Arguments are taken by value throughout, because a coroutine keeps such copies in its frame,
    // while a reference could dangle once the caller has moved on.
    Task<std::string> GetNonce(std::string walletAddress);
    Task<LinkWalletOrLoginResultDTO> LoginForCustomToken(std::string walletAddress, std::string signature);
    Task<LinkWalletOrLoginResultDTO> LinkWalletOrLogin(std::string walletAddress, std::string signature);
    Task<bool> LinkWallet(LinkWalletPayload payload);
    Task<std::string> GetDeputyWalletAddress(std::string walletAddress);
    Task<bool> RegisterDeputy(std::string walletAddress, std::string deputyWalletAddress);
    Task<bool> SetPrimaryWallet(std::string walletAddress);
    Task<std::vector<WalletModel>> GetWallets();
    Task<bool> IsAdminSigner(std::string walletAddress, std::string smartWalletAddress);

private:
    // Borrowed, not owned: it has to outlive this client and its running operations.
    IGraphQLClient& _graphQL;
};

} // namespace Trelk::Core::inline Clients
