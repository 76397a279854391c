#include "platform/wallet/WalletKit.h"

namespace Trelk::Wallets {

// The chain client takes the transport, so _transport has to stay declared before _chain in the
// class.
WalletKit::WalletKit(IHttpClient& http, const WalletKitConfiguration& configuration)
    : _hasMetaMask(configuration.HasMetaMask),
      _transport(http, configuration.ServiceUrl),
      _chain(_transport, configuration.RpcUrl) {}

Task<std::shared_ptr<IWallet>> WalletKit::ConnectWallet(WalletOptions options) {
    if (options.Provider == WalletProvider::InAppWallet) {
        co_return co_await ConnectInAppWallet(options.InApp, options.Token);
    }
    if (options.Provider == WalletProvider::WalletConnectWallet) {
        // The choice serves one connection: it is taken out before the attempt, so even a failed
        // attempt uses it up and the next falls back to WalletConnectApp.
        const auto recent = std::exchange(_recentWallet, std::nullopt);
        co_return co_await ConnectApp(recent ? recent->Name : WalletConnectApp);
    }
    if (!_hasMetaMask) {
        throw WalletException("MetaMask is not available on this device");
    }
    co_return co_await ConnectApp("MetaMask");
}

Task<std::shared_ptr<InAppWallet>> WalletKit::ConnectInAppWallet(InAppWalletOptions method, std::string token) {
    const auto wallet = CreateInAppWallet(method);
    if (wallet->NeedsOtp()) {
        co_await wallet->SendOtp();
        // The check follows the sending because the prompt's owner may end while that is awaited,
        // and _otpPrompt is a bare pointer that may be followed only while its owner lives.
        if (!_otpPromptOwner || !_otpPromptOwner->IsAlive()) {
            throw WalletException("There is nowhere to enter the code");
        }
        co_await _otpPrompt->LoginWithOtp(wallet);
    } else {
        co_await wallet->Login(token);
    }
    _activeWallet = wallet;
    co_return wallet;
}

std::shared_ptr<InAppWallet> WalletKit::CreateInAppWallet(InAppWalletOptions method) {
    return std::make_shared<InAppWallet>(_chain, _transport, _standIns, std::move(method));
}

Task<std::shared_ptr<SmartWallet>> WalletKit::UpgradeToSmartWallet(std::shared_ptr<IWallet> signer,
                                                                   BigInteger chainId) {
    const Json account = co_await _transport.CallService(
        "smart-account", Json::Object({{"chainId", chainId}, {"signer", signer->GetAddress()}}));
    const auto wallet = std::make_shared<SmartWallet>(_chain, _transport, signer, chainId,
                                                      Crypto::Address::Parse(account.At("address").AsString()));
    _activeWallet = wallet;
    co_return wallet;
}

void WalletKit::UseOtpPrompt(const LifetimeToken& owner, IOtpPrompt& prompt) {
    _otpPrompt = &prompt;
    _otpPromptOwner = owner;
}

Contract WalletKit::GetContract(std::string_view address, BigInteger chainId, std::string_view abi) {
    return {_chain, address, std::move(chainId), abi};
}

Task<ChainMetadata> WalletKit::GetChainMetadata(BigInteger chainId) {
    co_return FromJson<ChainMetadata>(co_await _transport.CallService("chain", Json::Object({{"chainId", chainId}})));
}

Task<std::shared_ptr<IWallet>> WalletKit::ConnectApp(std::string app) {
    const auto wallet = std::make_shared<ExternalWallet>(_chain, _standIns, app);
    co_await _standIns.Ask(app, ApprovalKind::Connect, wallet->GetAddress());
    _activeWallet = wallet;
    co_return wallet;
}

} // namespace Trelk::Wallets
