#pragma once

#include "platform/wallet/WalletKitConfiguration.h"

namespace Trelk::Core::inline Models {

/// The wallet kit's settings: one set for the preview environment, one for every other.
struct WalletKitTemplates {
    Wallets::WalletKitConfiguration Staging;
    Wallets::WalletKitConfiguration Preview;
};
BOOST_DESCRIBE_STRUCT(WalletKitTemplates, (), (Staging, Preview))

/// Where WalletConnect finds Ronin Wallet.
struct RoninWalletLinks {
    std::string MobileLink;
    std::string Homepage;
    std::string AppStore;
    std::string PlayStore;
};
BOOST_DESCRIBE_STRUCT(RoninWalletLinks, (), (MobileLink, Homepage, AppStore, PlayStore))

} // namespace Trelk::Core::inline Models
