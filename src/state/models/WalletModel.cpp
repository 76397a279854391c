#include "state/models/WalletModel.h"

#include "platform/text/Format.h"
#include "state/dtos/AccountDTO.h"

namespace Trelk::Core::inline Models {
namespace {

/// An exact name, or a number, also one that this build has no name for.
std::optional<AuthProvider> ReadProvider(const std::string& text) {
    if (const auto named = TryParseEnum<AuthProvider>(text)) {
        return named;
    }
    if (const auto number = TryParseInt(text)) {
        return static_cast<AuthProvider>(*number);
    }
    return std::nullopt;
}

} // namespace

WalletModel::WalletModel(const WalletDTO& wallet)
    : Address(wallet.Address),
      Type(wallet.Type),
      Provider(ReadProvider(wallet.Provider)),
      ProviderId(wallet.ProviderId),
      Primary(wallet.Primary) {}

std::optional<WalletModel> FindSmartWallet(const std::vector<WalletModel>& wallets) {
    const auto found = std::ranges::find(wallets, WalletType::SMART, &WalletModel::Type);
    return found == wallets.end() ? std::nullopt : std::optional(*found);
}

} // namespace Trelk::Core::inline Models
