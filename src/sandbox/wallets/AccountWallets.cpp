/*
 * Records which wallets belong to which account, in two places that must agree: the player's own
 * list, and an owner entry under each address. `Add` writes both, after the check that suits the
 * way in: a signature for a wallet being linked, or control by a listed wallet for a smart
 * account. Signing in goes the other way, from a proved address through its owner entry to the
 * account.
 */
#include "sandbox/wallets/AccountWallets.h"

#include "sandbox/chain/Ledger.h"
#include "sandbox/core/Feature.h"
#include "sandbox/players/Players.h"
#include "sandbox/wallets/WalletSignIn.h"

namespace Trelk::Sandbox {
namespace {

/// Kept under the wallet's address.
struct WalletOwner {
    static constexpr auto Collection = "walletOwners";

    std::string Uid;
};
BOOST_DESCRIBE_STRUCT(WalletOwner, (), (Uid))

struct LinkInput {
    std::string WalletAddress;
    std::string Signature;
    std::optional<std::string> Provider;
    std::optional<std::string> ProviderId;
};
BOOST_DESCRIBE_STRUCT(LinkInput, (), (WalletAddress, Signature, Provider, ProviderId))

struct DeputyInput {
    std::string WalletAddress;
    std::string DeputyWalletAddress;
};
BOOST_DESCRIBE_STRUCT(DeputyInput, (), (WalletAddress, DeputyWalletAddress))

Json Success() {
    return Json::Object({{"success", true}});
}

// Refers to the stored list itself, so callers change the player's record in place.
std::vector<Wallet>& WalletsOf(const Context& player) {
    return player.Own<AccountWallets>().Wallets;
}

/// Adding one of the player's wallets again changes nothing.
void Add(const Context& player, const Wallet& wallet) {
    if (const auto owner = OwnerOfWallet(player, wallet.Address)) {
        if (*owner != player.Uid()) {
            throw Refusal("This wallet is already linked to another account", 409, "AUTH_WALLET_IS_LINKED");
        }
        return;
    }
    // The address must be in the form that `RequireAddress` returns, since `OwnerOfWallet` looks
    // entries up by that form.
    player.Documents().Open<WalletOwner>(wallet.Address).Uid = player.Uid();
    WalletsOf(player).push_back(wallet);
}

/// More wallets of its own than any player keeps: each one linked is funded on the chain, so an account that linked
/// without end would fill the chain with grants and funding for everyone else.
constexpr std::ptrdiff_t MostLinkedWallets = 10;

void AddProven(const Context& player, const Wallet& wallet) {
    // Also false for a wallet of another account: that one skips the limit and the funding, and
    // `Add` then refuses it.
    const bool isNew = !OwnerOfWallet(player, wallet.Address);
    // Smart accounts take up none of the places. With ten wallets linked, an eleventh is refused,
    // but linking one of the ten again still succeeds.
    if (isNew && std::ranges::count(WalletsOf(player), WalletType::EOA, &Wallet::Type) >= MostLinkedWallets) {
        throw Refusal(fmt::format("An account links at most {} wallets", MostLinkedWallets), 403);
    }
    // Only a first link is funded, so repeating it brings no second grant.
    if (!wallet.Provider && isNew) {
        Ledger(player).FundExternalWallet(wallet.Address);
    }
    Add(player, wallet);
}

Json LinkWallet(const Call& call) {
    const auto input = call.Argument<LinkInput>("input");
    // `ProveWallet` throws unless the signature answers an open nonce, so nothing is linked before
    // the proof. The address it returns is the one to keep, not the spelling in the input.
    AddProven(call, {ProveWallet(call, input.WalletAddress, input.Signature), WalletType::EOA, input.Provider,
                     input.ProviderId});
    return Success();
}

Json LinkWalletOrLogin(const Call& call) {
    const std::string address = ProveWallet(call, call.Argument("walletAddress"), call.Argument("signature"));
    // A wallet that already has an owner signs in to that owner's account, even if the caller is
    // on another one; `LinkWallet` would refuse it there.
    if (!OwnerOfWallet(call, address)) {
        AddProven(call, {address});
    }
    return WalletLogin(call, address);
}

Json RegisterDeputy(const Call& call) {
    const auto input = call.Argument<DeputyInput>("input");
    const std::string address = RequireAddress(input.WalletAddress);
    // The link between the two is worked out from the signer's address, so a smart account can be
    // matched against the player's list without a signature of its own.
    const auto isItsSigner = [&](const Wallet& wallet) { return Ledger::SmartAccountOf(wallet.Address) == address; };
    Require(std::ranges::any_of(WalletsOf(call), isItsSigner), "None of your wallets controls {}", address);
    // The deputy's address is only compared, never stored: what gets linked is the smart account.
    Require(RequireAddress(input.DeputyWalletAddress) == Ledger::DeputyOf(address), "That is not the deputy of {}",
            address);
    // Goes past `AddProven`, so this neither funds the address nor meets the limit.
    Add(call, {address, WalletType::SMART});
    return Success();
}

Json SetPrimaryWallet(const Call& call) {
    const std::string address = RequireAddress(call.Argument("walletAddress"));
    // Must come before the loop, which for an address outside the list would clear the mark on
    // every wallet and set none.
    RequireBy(WalletsOf(call), &Wallet::Address, address, "wallet");
    for (Wallet& wallet : WalletsOf(call)) {
        wallet.Primary = wallet.Address == address;
    }
    // The profile holds its own copy of the primary address, so both change together.
    call.Own<Profile>().WalletAddress = address;
    return Success();
}

std::string DeputyWalletAddress(const Call& call) {
    return Ledger::DeputyOf(RequireAddress(call.Argument("walletAddress")));
}

bool IsAdminSigner(const Call& call) {
    return Ledger(call).IsAdmin(RequireAddress(call.Argument("smartWalletAddress")),
                                RequireAddress(call.Argument("walletAddress")));
}

/// A ready-made account that has come some way is no guest any more: its player signs back in with their own
/// wallet. A wallet that already opens another town is left to it, and one that nobody holds takes its place.
void SetUp(const Context& player, const Preset& preset) {
    if (!preset.IsDeveloped) {
        return;
    }
    std::string address = player.ReadyMadeWallet();
    if (address.empty() || OwnerOfWallet(player, address)) {
        address = Crypto::PrivateKey::Generate().GetAddress().ToString();
    }
    // The type stays `EOA`, so this wallet takes one of the ten places.
    Add(player, {.Address = address, .ProviderId = "WalletConnect"});
}

void Install(Registry& registry) {
    registry.OnAccountCreated(SetUp);
    registry.Field("Account", "wallets", [](const Context& player) { return WalletsOf(player); });
    registry.Query("deputyWalletAddress", DeputyWalletAddress);
    registry.Query("isAdminSigner", IsAdminSigner);
    registry.Mutation("linkWallet", LinkWallet);
    registry.Mutation("linkWalletOrLogin", LinkWalletOrLogin);
    registry.Mutation("registerDeputy", RegisterDeputy);
    registry.Mutation("setPrimaryWallet", SetPrimaryWallet);
}

const Feature WalletRegistry(Install);

} // namespace

// Normalizes the address first, so callers may pass any spelling that `RequireAddress` accepts. An
// empty result means that nobody has linked the wallet.
std::optional<std::string> OwnerOfWallet(const Context& context, const std::string& address) {
    const auto* owner = context.Documents().Find<WalletOwner>(RequireAddress(address));
    return owner ? std::optional(owner->Uid) : std::nullopt;
}

} // namespace Trelk::Sandbox
