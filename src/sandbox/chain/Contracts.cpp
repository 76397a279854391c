#include "sandbox/chain/Contracts.h"

#include "platform/wallet/Abi.h"

namespace Trelk::Sandbox {
namespace {

using Wallets::AbiFunction;
using Wallets::AbiValues;

/// One call of a contract's function.
struct Invocation {
    ChainState& State;
    std::string Sender;
    std::string Contract;
    const ChainReceipt& Receipt;
    AbiValues Arguments;

    const std::string& AddressAt(std::size_t index) const { return std::get<std::string>(Arguments.at(index)); }
    const BigInteger& AmountAt(std::size_t index) const { return std::get<BigInteger>(Arguments.at(index)); }
    TokenState& Token() const { return State.Tokens.at(Contract); }
    EscrowState& Escrow() const { return State.Escrows.at(Contract); }
};

struct Method {
    AbiFunction Function;
    AbiValues (*Run)(const Invocation&);
};

void Deduct(BigInteger& held, const BigInteger& amount, const char* reason) {
    if (held < amount) {
        throw Revert(reason);
    }
    held -= amount;
}

AbiValues BalanceOf(const Invocation& call) {
    return {call.Token().Balances[call.AddressAt(0)]};
}

AbiValues Allowance(const Invocation& call) {
    return {call.Token().Allowances[call.AddressAt(0)][call.AddressAt(1)]};
}

// Gas costs nothing on this chain, so a transaction that would change nothing is refused rather than mined: else
// anyone could grow the chain's history for free.

AbiValues Approve(const Invocation& call) {
    auto& allowances = call.Token().Allowances[call.Sender];
    const auto found = allowances.find(call.AddressAt(0));
    if (call.AmountAt(1).IsZero() && (found == allowances.end() || found->second.IsZero())) {
        throw Revert("the allowance is zero already");
    }
    allowances[call.AddressAt(0)] = call.AmountAt(1);
    return {true};
}

AbiValues Transfer(const Invocation& call) {
    if (call.AmountAt(1).IsZero() || call.AddressAt(0) == call.Sender) {
        throw Revert("the transfer moves nothing");
    }
    call.Token().Move(call.Sender, call.AddressAt(0), call.AmountAt(1));
    return {true};
}

AbiValues Deposit(const Invocation& call) {
    const auto found = call.State.Tokens.find(call.AddressAt(0));
    if (found == call.State.Tokens.end()) {
        throw Revert("unknown token");
    }
    auto& [address, token] = *found;
    const BigInteger& amount = call.AmountAt(1);
    if (amount.IsZero()) {
        throw Revert("the deposit is empty");
    }
    Deduct(token.Allowances[call.Sender][call.Contract], amount, "insufficient allowance");
    token.Move(call.Sender, call.Contract, amount);
    call.Escrow().Deposits[call.Sender][address] += amount;
    call.State.UntakenDeposits.push_back({call.Escrow().Uid, token.Symbol, amount, call.Receipt});
    return {};
}

AbiValues Withdraw(const Invocation&) {
    throw Revert("only the operator may withdraw");
}

AbiValues UserDeposits(const Invocation& call) {
    return {call.Escrow().Deposits[call.AddressAt(0)][call.AddressAt(1)]};
}

AbiValues AddAdmin(const Invocation& call) {
    auto& admins = call.State.AddedAdmins[call.Contract];
    if (Ledger::SmartAccountOf(call.AddressAt(0)) == call.Contract ||
        std::ranges::count(admins, call.AddressAt(0)) > 0) {
        throw Revert("the signer is an admin already");
    }
    admins.push_back(call.AddressAt(0));
    return {};
}

std::span<const Method> MethodsOf(const Invocation& call) {
    static const Method token[] = {{{"balanceOf", {"address"}, {"uint256"}}, BalanceOf},
                                   {{"allowance", {"address", "address"}, {"uint256"}}, Allowance},
                                   {{"approve", {"address", "uint256"}, {"bool"}}, Approve},
                                   {{"transfer", {"address", "uint256"}, {"bool"}}, Transfer}};
    static const Method escrow[] = {{{"deposit", {"address", "uint256"}}, Deposit},
                                    {{"withdraw", {"address", "address", "uint256"}}, Withdraw},
                                    {{"userDeposits", {"address", "address"}, {"uint256"}}, UserDeposits}};
    static const Method ownAccount[] = {{Wallets::AddAdminFunction, AddAdmin}};

    if (call.State.Tokens.contains(call.Contract)) {
        return token;
    }
    if (call.State.Escrows.contains(call.Contract)) {
        return escrow;
    }
    return call.Contract == call.Sender ? ownAccount : std::span<const Method>();
}

std::optional<AbiValues> ArgumentsFor(const AbiFunction& function, const Bytes& data) {
    try {
        return function.DecodeCall(data);
    } catch (const std::invalid_argument& error) {
        throw Revert(error.what());
    }
}

} // namespace

void TokenState::Move(const std::string& from, const std::string& to, const BigInteger& amount) {
    Deduct(Balances[from], amount, "insufficient balance");
    Balances[to] += amount;
}

Bytes RunContract(ChainState& state, const std::string& sender, const Wallets::ContractCall& call,
                  const ChainReceipt& receipt) {
    if (!call.Value.IsZero()) {
        throw Revert("this chain has no native coin");
    }
    Invocation invocation{state, sender, call.To.ToString(), receipt};
    for (const Method& method : MethodsOf(invocation)) {
        if (auto arguments = ArgumentsFor(method.Function, call.Data)) {
            invocation.Arguments = std::move(*arguments);
            return method.Function.EncodeResult(method.Run(invocation));
        }
    }
    throw Revert("no such function at this address");
}

} // namespace Trelk::Sandbox
