#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Trelk::Wallets {

/// The wallet kit's settings for one environment.
struct WalletKitConfiguration {
    /// Keeps in-app wallets, relays for smart wallets and describes chains.
    std::string ServiceUrl;
    /// The chain's JSON-RPC node.
    std::string RpcUrl;
    bool HasMetaMask = true;
};
BOOST_DESCRIBE_STRUCT(WalletKitConfiguration, (), (ServiceUrl, RpcUrl, HasMetaMask))

} // namespace Trelk::Wallets
