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
    return Crypto::Address::FromTail(Crypto::Keccak256(AsBytes(fmt::format("{}:{}", role, name)))).ToString();
}

/// Whether the chain holds deposits that nobody has taken; none before it was first asked.
struct DepositsWaiting {
    static constexpr auto Collection = "chainDepositsWaiting";

    std::optional<bool> Any;
};
BOOST_DESCRIBE_STRUCT(DepositsWaiting, (), (Any))

std::string Treasury() {
    return AddressFor("treasury");
}

TokenState& TokenOf(ChainState& state, const std::string& symbol) {
    const auto found = state.Tokens.find(Ledger::TokenAddress(symbol));
    Require(found != state.Tokens.end(), "Unknown token \"{}\"", symbol);
    return found->second;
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
    return address->ToString();
}

Ledger::Ledger(const Context& context) : _context(context), _state(context.Documents().Open<ChainState>()) {
    if (const auto symbols = Symbols(); _state.Tokens.size() != symbols.size()) {
        for (const std::string& symbol : symbols) {
            _state.Tokens[TokenAddress(symbol)].Symbol = symbol;
        }
    }
}

BigInteger Ledger::ToUnits(double tokens) {
    return BigInteger::FromDouble(tokens) * UnitsPerToken();
}

double Ledger::ToTokens(const BigInteger& units) {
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
    const Amounts& balances = TokenOf(_state, symbol).Balances;
    const auto found = balances.find(owner);
    return found == balances.end() ? BigInteger() : found->second;
}

bool Ledger::IsAdmin(const std::string& smartAccount, const std::string& signer) const {
    const auto added = _state.AddedAdmins.find(smartAccount);
    return SmartAccountOf(signer) == smartAccount ||
           (added != _state.AddedAdmins.end() && std::ranges::count(added->second, signer) > 0);
}

bool Ledger::HoldsAnything(const std::string& owner) const {
    return std::ranges::any_of(_state.Tokens | std::views::values, [&](const TokenState& token) {
        const auto found = token.Balances.find(owner);
        return found != token.Balances.end() && found->second.Sign() > 0;
    });
}

std::string Ledger::EscrowOf(const std::string& uid) {
    const std::string address = AddressFor("escrow", uid);
    _state.Escrows[address].Uid = uid;
    return address;
}

std::vector<EscrowDeposit> Ledger::TakeDeposits(const Context& context) {
    auto& waiting = context.Documents().Open<DepositsWaiting>();
    if (waiting.Any == false) {
        return {};
    }
    waiting.Any = false;
    return std::exchange(Ledger(context)._state.UntakenDeposits, {});
}

ChainReceipt Ledger::Mint(const std::string& symbol, const std::string& to, const BigInteger& amount) {
    Require(amount.Sign() > 0, "The amount must be positive");
    TokenOf(_state, symbol).Balances[to] += amount;
    return MineForBackend(Treasury(), TokenAddress(symbol));
}

ChainReceipt Ledger::Charge(const std::string& smartAccount, const std::string& symbol, const BigInteger& amount) {
    Require(amount.Sign() > 0, "The amount must be positive");
    if (!IsAdmin(smartAccount, DeputyOf(smartAccount))) {
        throw Revert("the deputy is no admin of the smart wallet");
    }
    TokenOf(_state, symbol).Move(smartAccount, Treasury(), amount);
    return MineForBackend(DeputyOf(smartAccount), smartAccount);
}

void Ledger::FundExternalWallet(const std::string& address) {
    for (const Resource& funds : _context.Config<ChainContent>().ExternalWalletFunds) {
        Mint(funds.Symbol, address, ToUnits(funds.Amount));
    }
}

int64_t Ledger::NonceOf(const std::string& sender) const {
    const auto found = _state.Nonces.find(sender);
    return found == _state.Nonces.end() ? 0 : found->second;
}

Bytes Ledger::Simulate(const std::string& sender, const Wallets::ContractCall& call) const {
    ChainState draft = _state;
    return RunContract(draft, sender, call, {});
}

ChainReceipt Ledger::Mine(const std::string& sender, const Wallets::ContractCall& call, const Crypto::Hash& hash) {
    ChainReceipt& receipt = AddBlock(sender, call.To.ToString(), hash);
    try {
        ChainState draft = _state;
        RunContract(draft, sender, call, receipt);
        _state = std::move(draft);
        if (!_state.UntakenDeposits.empty()) {
            _context.Documents().Open<DepositsWaiting>().Any = true;
        }
    } catch (const Revert& revert) {
        receipt.RevertReason = revert.what();
    }
    return receipt;
}

ChainReceipt Ledger::MineForBackend(const std::string& sender, const std::string& to) {
    return AddBlock(sender, to, Crypto::Keccak256(AsBytes(fmt::format("{} {}", sender, NonceOf(sender)))));
}

ChainReceipt& Ledger::AddBlock(const std::string& sender, const std::string& to, const Crypto::Hash& hash) {
    ++_state.Nonces[sender];
    const std::string key = Crypto::ToHexData(hash);
    return _context.Documents().Open<ChainReceipt>(key) = {key, ++_state.Height, sender, to};
}

} // namespace Trelk::Sandbox
