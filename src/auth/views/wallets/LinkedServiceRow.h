#pragma once

#include "platform/engine/Component.h"
#include "state/models/WalletModel.h"

namespace Trelk::Wallets {
struct LinkedAccount;
}

namespace Trelk::Core::inline Views {

/// One wallet or sign-in method of the account.
class LinkedServiceRow : public Component {
public:
    void SetWallet(const WalletModel& wallet) const;
    void SetLinkedAccount(const Wallets::LinkedAccount& account) const;

private:
    void UpdateIconForProvider(std::optional<AuthProvider> provider) const;

    Child<Text> ConnectedStateText{this, "connectedStateText"};
    /// Hidden icons, each named after its provider. The first stands for every provider that has none.
    Children<> ConnectedStateObjects{this, "connectionIcons"};
};

} // namespace Trelk::Core::inline Views
