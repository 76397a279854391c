#pragma once

#include "platform/wallet/Contract.h"
#include "platform/wallet/InAppWallet.h"
#include "platform/wallet/SmartWallet.h"
#include "platform/wallet/StandIns.h"
#include "platform/wallet/WalletKitConfiguration.h"

namespace Trelk::Wallets {

enum class WalletProvider { InAppWallet, WalletConnectWallet, MetaMaskWallet };

/// Which wallet to connect. The last two members are for an in-app wallet.
struct WalletOptions {
    WalletProvider Provider = WalletProvider::InAppWallet;
    InAppWalletOptions InApp;
    /// For `AuthProvider::JWT`.
    std::string Token;
};

/// A wallet app in WalletConnect's list.
struct WalletListing {
    std::string Id;
    std::string Name;
    std::string ImageId;
    int Order = 0;
    std::string MobileLink;
    std::string Homepage;
    std::string AppStore;
    std::string PlayStore;
};

struct ChainExplorer {
    std::string Name;
    std::string Url;
};
BOOST_DESCRIBE_STRUCT(ChainExplorer, (), (Name, Url))

struct ChainMetadata {
    std::string Name;
    std::vector<ChainExplorer> Explorers;
};
BOOST_DESCRIBE_STRUCT(ChainMetadata, (), (Name, Explorers))

/// Asks the player for the one-time code that was sent for a wallet, and logs the wallet in with it.
class IOtpPrompt {
public:
    virtual ~IOtpPrompt() = default;
    virtual Task<std::shared_ptr<InAppWallet>> LoginWithOtp(std::shared_ptr<InAppWallet> wallet) = 0;
};

/// Connects wallets and hands out contracts. It outlives both.
class WalletKit : public Owner {
public:
    WalletKit(IHttpClient& http, const WalletKitConfiguration& configuration);

    /// The wallet connected or upgraded last; null before the first.
    const std::shared_ptr<IWallet>& ActiveWallet() const { return _activeWallet; }

    /// Runs the wallet's own interaction and makes it the active wallet.
    Task<std::shared_ptr<IWallet>> ConnectWallet(WalletOptions options);
    Task<std::shared_ptr<InAppWallet>> ConnectInAppWallet(InAppWalletOptions method, std::string token = {});
    /// A wallet that is not connected: for sending a code, or for linking its method to another wallet.
    std::shared_ptr<InAppWallet> CreateInAppWallet(InAppWalletOptions method);
    /// The smart account of a personal wallet, which becomes the active wallet.
    Task<std::shared_ptr<SmartWallet>> UpgradeToSmartWallet(std::shared_ptr<IWallet> signer, BigInteger chainId);

    /// The next WalletConnect connection goes to this app.
    void SetRecentWallet(WalletListing wallet) { _recentWallet = std::move(wallet); }
    /// The prompt serves until its owner ends or another takes its place.
    void UseOtpPrompt(const LifetimeToken& owner, IOtpPrompt& prompt);

    /// Raises `std::invalid_argument` for a text that is no address.
    Contract GetContract(std::string_view address, BigInteger chainId, std::string_view abi);
    Task<ChainMetadata> GetChainMetadata(BigInteger chainId);

    WalletTransport& Transport() { return _transport; }
    StandIns& Outside() { return _standIns; }

private:
    Task<std::shared_ptr<IWallet>> ConnectApp(std::string app);

    bool _hasMetaMask;
    WalletTransport _transport;
    ChainClient _chain;
    StandIns _standIns;
    std::shared_ptr<IWallet> _activeWallet;
    std::optional<WalletListing> _recentWallet;
    IOtpPrompt* _otpPrompt = nullptr;
    std::optional<LifetimeToken> _otpPromptOwner;
};

} // namespace Trelk::Wallets
