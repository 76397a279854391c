#pragma once

#include "auth/dtos/WalletAuthDTOs.h"
#include "platform/wallet/WalletKit.h"
#include "state/models/WalletModel.h"

namespace Trelk::Core::inline Clients {
class AuthClient;
class IFirebaseAuthWrapper;
}

namespace Trelk::Core::inline Models {
struct ChainConfiguration;
struct EndpointConfiguration;
struct User;
}

namespace Trelk::Core::inline Controllers {

/// Signs players in with wallets, links wallets and sign-in methods to the account, and keeps the in-app wallet
/// that the user's own ID token opens. Failures of the wallet kit and the backend reach the caller unchanged.
class BlockchainAccountService : public Owner {
public:
    using InAppWalletPtr = std::shared_ptr<Wallets::InAppWallet>;
    using LinkedAccounts = std::vector<Wallets::LinkedAccount>;

    BlockchainAccountService(IFirebaseAuthWrapper& firebaseAuth, const EndpointConfiguration& endpointConfiguration,
                             AuthClient& authClient, const ChainConfiguration& chain, Wallets::WalletKit& kit);

    /// Signs a new player in as a guest and registers their wallet.
    Task<> FirstLogin();
    Task<> LoginWithInAppWallet(Wallets::AuthProvider provider, std::string email, std::string phoneNumber);
    Task<> LoginWithMetamask();
    Task<> LoginWithWalletConnect();
    Task<> LoginWithRoninViaWalletConnect();
    /// Completes the account's wallets in the background, after any sign-in.
    void PostLoginProcess();

    /// The wallet that the signed-in user's token opens.
    Task<InAppWalletPtr> GetJWTWallet();
    Task<> Disconnect();

    // Each of these three returns the address of the wallet that it linked.
    Task<std::string> ConnectMetamaskAccount();
    Task<std::string> ConnectWalletConnectAccount();
    Task<std::string> ConnectRoninAccountViaWalletConnect();

    Task<> LinkInAppAccount(Wallets::AuthProvider providerToLink);
    Task<InAppWalletPtr> SendOtpForEmail(std::string email);
    Task<InAppWalletPtr> SentOtpForPhone(std::string phoneNumber);
    Task<> LinkEmail(std::string email, std::string otp);
    Task<> LinkPhoneNumber(std::string phoneNumber, std::string otp);
    Task<LinkedAccounts> GetAllLinkedAccounts();

private:
    using WalletPtr = std::shared_ptr<Wallets::IWallet>;
    using WalletList = std::vector<WalletModel>;

    Task<InAppWalletPtr> LoginWithJwt(User user);
    Task<> LoginWithExternalWallet(Wallets::WalletProvider provider);
    Task<> WalletAuthenticationAndFirebaseSignIn(WalletPtr wallet);
    Task<LoginResponse> Authenticate(WalletPtr wallet);
    Task<> BindTokenToLoginWallet(InAppWalletPtr loginWallet, User user);

    Task<LinkWalletPayload> CreateLinkWalletPayload(WalletPtr wallet, Wallets::AuthProvider provider,
                                                    std::string providerId);
    Task<> LinkWallet(WalletPtr wallet, Wallets::AuthProvider provider, std::string providerId);
    Task<std::string> ConnectExternalAccount(Wallets::WalletProvider provider, std::string providerId);
    Task<> PostWalletConnect(WalletPtr wallet, Wallets::AuthProvider provider, std::string providerId);
    Task<> LinkAccount(Wallets::InAppWalletOptions method, std::string otp);
    Task<InAppWalletPtr> SendOtp(Wallets::InAppWalletOptions method);
    Task<LinkedAccounts> FetchAllLinkedAccounts();

    Task<> RunPostLoginProcess();
    Task<> CheckJwtWalletForDeputyAdminAndGiveAccess();
    Task<> LinkJwtWalletToServerIfNeeded(InAppWalletPtr jwtWallet, WalletList wallets);
    Task<bool> HasDeputyAdminAccess(std::string smartWalletAddress, WalletList walletsOnServer);
    Task<> GrantDeputyAdminAccessInBackground(std::shared_ptr<Wallets::SmartWallet> smartWallet);
    Task<> LinkSmartWalletToServer(std::string smartWalletAddress, std::string deputyWalletAddress);

    BigInteger DefaultChainId() const;

    IFirebaseAuthWrapper& _firebaseAuth;
    const EndpointConfiguration& _endpoints;
    AuthClient& _authClient;
    const ChainConfiguration& _chain;
    Wallets::WalletKit& _kit;

    /// The user whose token opened `_jwtWallet`.
    std::string _jwtWalletUid;
    InAppWalletPtr _jwtWallet;
    std::optional<LinkedAccounts> _linkedAccounts;
};

} // namespace Trelk::Core::inline Controllers
