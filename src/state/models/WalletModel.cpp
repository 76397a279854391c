#include "state/models/WalletModel.h"

#include "state/dtos/AccountDTO.h"

namespace Trelk::Core::inline Models {

WalletModel::WalletModel(const WalletDTO& wallet)
    : Address(wallet.Address),
      Type(wallet.Type),
      Provider(TryParseEnum<AuthProvider>(wallet.Provider)),
      ProviderId(wallet.ProviderId),
      Primary(wallet.Primary) {}

std::optional<WalletModel> FindSmartWallet(const std::vector<WalletModel>& wallets) {
    const auto found = std::ranges::find(wallets, WalletType::SMART, &WalletModel::Type);
    return found == wallets.end() ? std::nullopt : std::optional(*found);
}

} // namespace Trelk::Core::inline Models
