/*
 * Fills one row from a wallet or a linked account, both ending in the same choice of icon.
 */
#include "auth/views/wallets/LinkedServiceRow.h"

#include "platform/wallet/Accounts.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(LinkedServiceRow);

void LinkedServiceRow::SetWallet(const WalletModel& wallet) const {
    ConnectedStateText.SetPlainText(wallet.Address);
    UpdateIconForProvider(wallet.Provider);
}

void LinkedServiceRow::SetLinkedAccount(const Wallets::LinkedAccount& account) const {
    // The phone number wins over the email address, and a row with neither shows an empty text.
    ConnectedStateText.SetPlainText(account.Details.Phone.value_or(account.Details.Email.value_or("")));
    UpdateIconForProvider(TryParseEnum<AuthProvider>(account.Type, Casing::Ignore));
}

void LinkedServiceRow::UpdateIconForProvider(std::optional<AuthProvider> provider) const {
    // An unknown provider matches nothing and falls to the first icon, so there must be at least
    // one. No icon is switched off here, so a row is to be filled once.
    const auto own = std::ranges::find_if(
        ConnectedStateObjects, [&](const Node& icon) { return provider && icon.Name() == EnumName(*provider); });
    (own == ConnectedStateObjects.end() ? ConnectedStateObjects.at(0) : *own).SetActive(true);
}

} // namespace Trelk::Core::inline Views
