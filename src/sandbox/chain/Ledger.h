#pragma once

#include "platform/wallet/Transaction.h"
#include "sandbox/account/Resources.h"
#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

/// The chain. Every resource has a token on it; its id is in the catalogue of resources.
struct ChainContent {
    static constexpr auto File = "chain.json";

    std::string Name;
    /// The tokens that are no resource of the game.
    std::vector<std::string> OtherTokens;
    /// What an external wallet holds when it is first linked, in whole tokens.
    std::vector<Resource> ExternalWalletFunds;
    /// How long the backend takes to mine a withdrawal, to mine a purchase, and to notice an escrow deposit.
    double WithdrawalSeconds = 9;
    double PurchaseSeconds = 6;
    double IndexerSeconds = 4;
    /// Resources whose purchase names the pieces bought, not the tokens paid.
    std::vector<std::string> SoldByThePiece;
    /// Where the outside ID provider's sign-in sends the player.
    std::string IdProviderPage;

    void Check(const ContentCheck& check) const;
};
BOOST_DESCRIBE_STRUCT(ChainContent, (),
                      (Name, OtherTokens, ExternalWalletFunds, WithdrawalSeconds, PurchaseSeconds, IndexerSeconds,
                       SoldByThePiece, IdProviderPage))

/// A mined transaction, kept under its hash. Each has a block of its own.
struct ChainReceipt {
    static constexpr auto Collection = "chainReceipts";

    std::string TransactionHash;
    int64_t BlockNumber = 0;
    std::string From;
    std::string To;
    /// Set when the transaction changed nothing.
    std::optional<std::string> RevertReason;
};
BOOST_DESCRIBE_STRUCT(ChainReceipt, (), (TransactionHash, BlockNumber, From, To, RevertReason))

/// Tokens that somebody paid into a player's escrow.
struct EscrowDeposit {
    std::string Uid;
    std::string Symbol;
    BigInteger Amount;
    ChainReceipt Receipt;
};
BOOST_DESCRIBE_STRUCT(EscrowDeposit, (), (Uid, Symbol, Amount, Receipt))

/// A call that a contract refuses. Unless it is caught, the request is refused with the contract's reason.
class Revert : public Refusal {
public:
    using Refusal::Refusal;
};

/// An address in checksum form; refuses the request for a text that is no address.
std::string RequireAddress(const std::string& text);

class ChainState;

/// The one ledger of the chain: ERC-20 tokens, escrows and smart accounts. Wallets reach it through the node, the
/// backend directly. Addresses are in checksum form and amounts in a token's smallest unit.
class Ledger {
public:
    /// Lives no longer than the context's transaction.
    explicit Ledger(const Context& context);

    /// Between whole tokens, of which the fraction is dropped, and the smallest unit.
    static BigInteger ToUnits(double tokens);
    static double ToTokens(const BigInteger& units);

    static std::string TokenAddress(const std::string& symbol);
    static std::string SmartAccountOf(const std::string& signer);
    /// The backend's signer for a smart account.
    static std::string DeputyOf(const std::string& smartAccount);

    int ChainId() const;
    /// The resources in their order, then the other tokens.
    std::vector<std::string> Symbols() const;
    BigInteger BalanceOf(const std::string& symbol, const std::string& owner) const;
    bool IsAdmin(const std::string& smartAccount, const std::string& signer) const;
    /// Whether the address holds some of any token.
    bool HoldsAnything(const std::string& owner) const;

    /// The contract that takes deposits for that player, deployed when it is first asked for.
    std::string EscrowOf(const std::string& uid);
    /// The deposits mined since the last call, oldest first. Opens the chain only when there are some, as every
    /// request asks.
    static std::vector<EscrowDeposit> TakeDeposits(const Context& context);
    /// The backend gives out tokens.
    ChainReceipt Mint(const std::string& symbol, const std::string& to, const BigInteger& amount);
    /// The deputy pays the backend from a smart account. Reverts unless it is an admin and the balance suffices.
    ChainReceipt Charge(const std::string& smartAccount, const std::string& symbol, const BigInteger& amount);
    void FundExternalWallet(const std::string& address);

    /// How many transactions the address has sent.
    int64_t NonceOf(const std::string& sender) const;
    /// What the call would return, without its effects. Raises `Revert`.
    Bytes Simulate(const std::string& sender, const Wallets::ContractCall& call) const;
    /// Mines a transaction whose sender and nonce have been checked. A revert is in the receipt.
    ChainReceipt Mine(const std::string& sender, const Wallets::ContractCall& call, const Crypto::Hash& hash);

private:
    ChainState State() const;
    /// The address of a token of the game's; refuses an unknown symbol.
    std::string KnownToken(const std::string& symbol) const;
    ChainReceipt MineForBackend(const std::string& sender, const std::string& to);
    ChainReceipt& AddBlock(const std::string& sender, const std::string& to, const Crypto::Hash& hash);

    Context _context;
    /// Their symbols by their addresses.
    std::map<std::string, std::string> _tokens;
};

} // namespace Trelk::Sandbox
