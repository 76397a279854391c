/*
 * Runs the chain's ledger on top of the document store. An operation takes a fresh `ChainState`,
 * changes entries through it and calls `Keep` to write them; a state dropped without that leaves
 * no trace. Whatever is mined goes through `AddBlock`, which raises the sender's nonce and the
 * height in a state of its own and opens the receipt. Addresses of tokens, escrows, smart accounts
 * and deputies are derived by hashing, so they come out the same without being looked up.
 */
#include "sandbox/chain/Ledger.h"

#include "platform/crypto/Hashing.h"
#include "sandbox/chain/Contracts.h"

#include <algorithm>
#include <ranges>

namespace Trelk::Sandbox {
namespace {

const BigInteger& UnitsPerToken() {
    static const BigInteger units = BigInteger::Pow(10, 18);
    return units;
}

/// An address that no key controls, and that is the same in every run.
std::string AddressFor(std::string_view role, std::string_view name = {}) {
    // The role is hashed along with the name, so one name gives a different address in each role:
    // `token:X` and `escrow:X` hash apart. Changing the format or a role moves the addresses, and
    // entries stored under the old ones are no longer found.
    return Crypto::Address::FromTail(Crypto::Keccak256(AsBytes(fmt::format("{}:{}", role, name)))).ToString();
}

/// Whether the chain holds deposits that nobody has taken; none before it was first asked.
struct DepositsWaiting {
    static constexpr auto Collection = "chainDepositsWaiting";

    // Empty counts as "perhaps": only an explicit false lets `TakeDeposits` skip the chain, so
    // deposits moved over from a `WholeChain` are still found.
    std::optional<bool> Any;
};
BOOST_DESCRIBE_STRUCT(DepositsWaiting, (), (Any))

std::string Treasury() {
    return AddressFor("treasury");
}

using Amounts = std::map<std::string, BigInteger>;

/// How a chain was stored before it was stored entry by entry: one document that held everything, and that every
/// call read and wrote whole. A world that still has one moves it into entries when the chain is first used.
struct WholeChainToken {
    std::string Symbol;
    Amounts Balances;
    /// By owner, then by spender.
    std::map<std::string, Amounts> Allowances;
};
BOOST_DESCRIBE_STRUCT(WholeChainToken, (), (Symbol, Balances, Allowances))

struct WholeChainEscrow {
    std::string Uid;
    /// By payer, then by token.
    std::map<std::string, Amounts> Deposits;
};
BOOST_DESCRIBE_STRUCT(WholeChainEscrow, (), (Uid, Deposits))

struct WholeChain {
    static constexpr auto Collection = "chain";

    int64_t Height = 0;
    std::map<std::string, int64_t> Nonces;
    std::map<std::string, WholeChainToken> Tokens;
    std::map<std::string, WholeChainEscrow> Escrows;
    std::map<std::string, std::vector<std::string>> AddedAdmins;
    std::vector<EscrowDeposit> UntakenDeposits;
};
BOOST_DESCRIBE_STRUCT(WholeChain, (), (Height, Nonces, Tokens, Escrows, AddedAdmins, UntakenDeposits))

void MoveIntoEntries(const WholeChain& whole, ChainState& state) {
    state.At<ChainHeight>({}) = whole.Height;
    for (const auto& [sender, nonce] : whole.Nonces) {
        state.At<ChainNonce>(sender) = nonce;
    }
    for (const auto& [token, held] : whole.Tokens) {
        // A zero amount leaves no entry, because `Keep` skips a value that equals what was read,
        // and a missing entry reads as zero.
        for (const auto& [owner, amount] : held.Balances) {
            state.Balance(token, owner) = amount;
        }
        for (const auto& [owner, spenders] : held.Allowances) {
            for (const auto& [spender, amount] : spenders) {
                state.At<ChainAllowance>(EntryKey({token, owner, spender})) = amount;
            }
        }
    }
    for (const auto& [escrow, held] : whole.Escrows) {
        state.At<ChainEscrow>(escrow) = held.Uid;
        for (const auto& [payer, tokens] : held.Deposits) {
            for (const auto& [token, amount] : tokens) {
                state.At<ChainEscrowDeposit>(EntryKey({escrow, payer, token})) = amount;
            }
        }
    }
    for (const auto& [account, admins] : whole.AddedAdmins) {
        for (const std::string& admin : admins) {
            state.At<ChainAdmin>(EntryKey({account, admin})) = true;
        }
    }
    state.At<ChainUntakenDeposits>({}) = whole.UntakenDeposits;
}

} // namespace

void ChainContent::Check(const ContentCheck& check) const {
    const auto checkToken = [&](const char* entry, const std::string& symbol) {
        if (std::ranges::count(OtherTokens, symbol) == 0) {
            CheckSymbol(check.At(entry), symbol);
        }
    };
    for (const Resource& funds : ExternalWalletFunds) {
        checkToken("externalWalletFunds", funds.Symbol);
    }
    for (const std::string& symbol : SoldByThePiece) {
        checkToken("soldByThePiece", symbol);
    }
}

std::string RequireAddress(const std::string& text) {
    const auto address = Crypto::Address::TryParse(text);
    Require(address.has_value(), "\"{}\" is not an address", Utf16Substring(text, 0, 64));
    // Entries are keyed by address text, so returning the parsed form and not the input keeps two
    // spellings of one address from becoming two owners.
    return address->ToString();
}

Ledger::Ledger(const Context& context) : _context(context) {
    // Must be filled before the first `State()`, which copies it.
    for (const std::string& symbol : Symbols()) {
        _tokens[TokenAddress(symbol)] = symbol;
    }
    if (const auto* whole = context.Documents().Find<WholeChain>({})) {
        ChainState state = State();
        MoveIntoEntries(*whole, state);
        // The entries are written before the old document goes; once it is gone, later ledgers
        // skip this step.
        state.Keep();
        context.Documents().Erase<WholeChain>({});
    }
}

BigInteger Ledger::ToUnits(double tokens) {
    // 2.75 tokens give 2 * 10^18 units, and 0.5 gives zero.
    return BigInteger::FromDouble(tokens) * UnitsPerToken();
}

double Ledger::ToTokens(const BigInteger& units) {
    // The whole part and the rest are converted apart and then added: 2.5 * 10^18 units give 2 +
    // 0.5 = 2.5. A double cannot hold every digit of a large amount, so the result may be rounded.
    return (units / UnitsPerToken()).ToDouble() + (units % UnitsPerToken()).ToDouble() / UnitsPerToken().ToDouble();
}

std::string Ledger::TokenAddress(const std::string& symbol) {
    return AddressFor("token", symbol);
}

std::string Ledger::SmartAccountOf(const std::string& signer) {
    return AddressFor("smart account", signer);
}

std::string Ledger::DeputyOf(const std::string& smartAccount) {
    return AddressFor("deputy", smartAccount);
}

int Ledger::ChainId() const {
    return _context.Config<ResourceContent>().ChainId;
}

std::vector<std::string> Ledger::Symbols() const {
    std::vector<std::string> symbols;
    for (const ResourceKind& resource : _context.Config<ResourceContent>().Resources) {
        symbols.push_back(resource.Symbol);
    }
    std::ranges::copy(_context.Config<ChainContent>().OtherTokens, std::back_inserter(symbols));
    return symbols;
}

BigInteger Ledger::BalanceOf(const std::string& symbol, const std::string& owner) const {
    return State().Balance(KnownToken(symbol), owner);
}

bool Ledger::IsAdmin(const std::string& smartAccount, const std::string& signer) const {
    // The account's own signer is recognised by derivation alone, without a stored entry; anyone
    // else needs one, the deputy included.
    return SmartAccountOf(signer) == smartAccount || State().At<ChainAdmin>(EntryKey({smartAccount, signer}));
}

bool Ledger::HoldsAnything(const std::string& owner) const {
    ChainState state = State();
    return std::ranges::any_of(_tokens | std::views::keys,
                               [&](const std::string& token) { return state.Balance(token, owner).Sign() > 0; });
}

std::string Ledger::EscrowOf(const std::string& uid) {
    const std::string address = AddressFor("escrow", uid);
    ChainState state = State();
    // The hash cannot be turned back into a player, so the entry records whose escrow this is. A
    // repeated call sets the same value, and `Keep` then writes nothing.
    state.At<ChainEscrow>(address) = uid;
    state.Keep();
    return address;
}

std::vector<EscrowDeposit> Ledger::TakeDeposits(const Context& context) {
    auto& waiting = context.Documents().Open<DepositsWaiting>();
    if (waiting.Any == false) {
        return {};
    }
    waiting.Any = false;
    ChainState state = Ledger(context).State();
    auto taken = std::exchange(state.At<ChainUntakenDeposits>({}), {});
    state.Keep();
    return taken;
}

ChainReceipt Ledger::Mint(const std::string& symbol, const std::string& to, const BigInteger& amount) {
    Require(amount.Sign() > 0, "The amount must be positive");
    const std::string token = KnownToken(symbol);
    ChainState state = State();
    // Nothing is debited: the treasury is only named as the sender in the receipt.
    state.Balance(token, to) += amount;
    state.Keep();
    return MineForBackend(Treasury(), token);
}

ChainReceipt Ledger::Charge(const std::string& smartAccount, const std::string& symbol, const BigInteger& amount) {
    Require(amount.Sign() > 0, "The amount must be positive");
    if (!IsAdmin(smartAccount, DeputyOf(smartAccount))) {
        throw Revert("the deputy is no admin of the smart wallet");
    }
    ChainState state = State();
    // `Move` raises `Revert` before `Keep` is reached, so a charge that fails changes no balance
    // and takes no block. Unlike in `Mine`, the caller gets the exception and no receipt.
    state.Move(KnownToken(symbol), smartAccount, Treasury(), amount);
    state.Keep();
    return MineForBackend(DeputyOf(smartAccount), smartAccount);
}

void Ledger::FundExternalWallet(const std::string& address) {
    for (const Resource& funds : _context.Config<ChainContent>().ExternalWalletFunds) {
        Mint(funds.Symbol, address, ToUnits(funds.Amount));
    }
}

int64_t Ledger::NonceOf(const std::string& sender) const {
    return State().At<ChainNonce>(sender);
}

Bytes Ledger::Simulate(const std::string& sender, const Wallets::ContractCall& call) const {
    // `RunContract` changes only this draft, which is dropped unkept on return. The receipt it
    // gets is blank, as there is no block.
    ChainState draft = State();
    return RunContract(draft, sender, call, {});
}

ChainReceipt Ledger::Mine(const std::string& sender, const Wallets::ContractCall& call, const Crypto::Hash& hash) {
    // The block comes first and is kept at once, so a transaction that reverts still uses up its
    // nonce and has a receipt. The draft is made afterwards and so reads the raised nonce.
    ChainReceipt& receipt = AddBlock(sender, call.To.ToString(), hash);
    try {
        ChainState draft = State();
        RunContract(draft, sender, call, receipt);
        if (!draft.At<ChainUntakenDeposits>({}).empty()) {
            _context.Documents().Open<DepositsWaiting>().Any = true;
        }
        draft.Keep();
    } catch (const Revert& revert) {
        // The draft is dropped without `Keep`, and the reason reaches the stored receipt through
        // the reference. Exceptions other than `Revert` pass on to the caller.
        receipt.RevertReason = revert.what();
    }
    return receipt;
}

ChainState Ledger::State() const {
    return {_context.Documents(), _tokens};
}

std::string Ledger::KnownToken(const std::string& symbol) const {
    const std::string address = TokenAddress(symbol);
    Require(_tokens.contains(address), "Unknown token \"{}\"", symbol);
    return address;
}

ChainReceipt Ledger::MineForBackend(const std::string& sender, const std::string& to) {
    // There are no signed bytes to hash, so the sender and its nonce take their place. The nonce
    // rises with each block of the sender, so the hashed text, ending in 0, then 1, does not
    // repeat.
    return AddBlock(sender, to, Crypto::Keccak256(AsBytes(fmt::format("{} {}", sender, NonceOf(sender)))));
}

ChainReceipt& Ledger::AddBlock(const std::string& sender, const std::string& to, const Crypto::Hash& hash) {
    ChainState state = State();
    ++state.At<ChainNonce>(sender);
    const int64_t height = ++state.At<ChainHeight>({});
    state.Keep();
    const std::string key = Crypto::ToHexData(hash);
    // Assigning a whole receipt leaves `RevertReason` empty, which stands for success unless
    // `Mine` fills it in.
    return _context.Documents().Open<ChainReceipt>(key) = {key, height, sender, to};
}

} // namespace Trelk::Sandbox
