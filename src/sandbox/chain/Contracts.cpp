/*
 * Runs the contracts of the sandbox chain: tokens, escrows and a smart account's own admin
 * function. RunContract chooses a table of methods by the called address, decodes the call's data
 * with each method in turn and runs the first that fits. The methods change balances, allowances
 * and deposits through references into ChainState, and refuse by throwing Revert. Changes reach
 * the store only through Keep, which RunContract leaves to its caller; after a Revert it must not
 * be called, as some changes may already be made.
 */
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
    // Filled in by RunContract once a method fits the data; still empty while MethodsOf chooses
    // the table.
    AbiValues Arguments;

    // Throws if the argument is of another type, so the index must agree with the types declared
    // in MethodsOf.
    const std::string& AddressAt(std::size_t index) const { return std::get<std::string>(Arguments.at(index)); }
    const BigInteger& AmountAt(std::size_t index) const { return std::get<BigInteger>(Arguments.at(index)); }
    BigInteger& Allowance(const std::string& token, const std::string& owner, const std::string& spender) const {
        return State.At<ChainAllowance>(EntryKey({token, owner, spender}));
    }
    BigInteger& EscrowDeposit(const std::string& payer, const std::string& token) const {
        return State.At<ChainEscrowDeposit>(EntryKey({Contract, payer, token}));
    }
};

struct Method {
    AbiFunction Function;
    AbiValues (*Run)(const Invocation&);
};

void Deduct(BigInteger& held, const BigInteger& amount, const char* reason) {
    // Tested before the subtraction, so what is held never falls below zero. Taking exactly all of
    // it is allowed.
    if (held < amount) {
        throw Revert(reason);
    }
    held -= amount;
}

AbiValues BalanceOf(const Invocation& call) {
    return {call.State.Balance(call.Contract, call.AddressAt(0))};
}

AbiValues Allowance(const Invocation& call) {
    return {call.Allowance(call.Contract, call.AddressAt(0), call.AddressAt(1))};
}

// Gas costs nothing on this chain, so a transaction that would change nothing is refused rather than mined: else
// anyone could grow the chain's history for free.

AbiValues Approve(const Invocation& call) {
    BigInteger& allowance = call.Allowance(call.Contract, call.Sender, call.AddressAt(0));
    if (call.AmountAt(1).IsZero() && allowance.IsZero()) {
        throw Revert("the allowance is zero already");
    }
    // Replaces the old allowance instead of adding to it: 5 and then 3 leaves 3.
    allowance = call.AmountAt(1);
    return {true};
}

AbiValues Transfer(const Invocation& call) {
    if (call.AmountAt(1).IsZero() || call.AddressAt(0) == call.Sender) {
        throw Revert("the transfer moves nothing");
    }
    call.State.Move(call.Contract, call.Sender, call.AddressAt(0), call.AmountAt(1));
    return {true};
}

AbiValues Deposit(const Invocation& call) {
    const std::string& token = call.AddressAt(0);
    const std::string* symbol = call.State.SymbolAt(token);
    if (symbol == nullptr) {
        throw Revert("unknown token");
    }
    const BigInteger& amount = call.AmountAt(1);
    if (amount.IsZero()) {
        throw Revert("the deposit is empty");
    }
    // The escrow spends on the sender's behalf, so the sender must first have approved it at the
    // token. With an allowance of 100 and a balance of 80, a deposit of 30 leaves 70 and 50.
    Deduct(call.Allowance(token, call.Sender, call.Contract), amount, "insufficient allowance");
    call.State.Move(token, call.Sender, call.Contract, amount);
    call.EscrowDeposit(call.Sender, token) += amount;
    // One list takes the deposits of all escrows, so each entry carries its escrow's value, the
    // token's symbol and the receipt.
    call.State.At<ChainUntakenDeposits>({}).push_back(
        {call.State.At<ChainEscrow>(call.Contract), *symbol, amount, call.Receipt});
    return {};
}

AbiValues Withdraw(const Invocation&) {
    // Stands in the table so that a caller gets this reason and not that the function is unknown.
    throw Revert("only the operator may withdraw");
}

AbiValues UserDeposits(const Invocation& call) {
    return {call.EscrowDeposit(call.AddressAt(0), call.AddressAt(1))};
}

AbiValues AddAdmin(const Invocation& call) {
    bool& added = call.State.At<ChainAdmin>(EntryKey({call.Contract, call.AddressAt(0)}));
    // The signer from whom the account's address is derived is an admin without an entry of its
    // own.
    if (Ledger::SmartAccountOf(call.AddressAt(0)) == call.Contract || added) {
        throw Revert("the signer is an admin already");
    }
    added = true;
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

    if (call.State.SymbolAt(call.Contract) != nullptr) {
        return token;
    }
    if (!call.State.At<ChainEscrow>(call.Contract).empty()) {
        return escrow;
    }
    // An account answers only to itself, so no other sender can add an admin to it. An address
    // that is nothing else has no methods.
    return call.Contract == call.Sender ? ownAccount : std::span<const Method>();
}

std::optional<AbiValues> ArgumentsFor(const AbiFunction& function, const Bytes& data) {
    try {
        // An empty answer lets RunContract try the next method; arguments that cannot be decoded
        // end the call with a Revert.
        return function.DecodeCall(data);
    } catch (const std::invalid_argument& error) {
        throw Revert(error.what());
    }
}

} // namespace

// Joins the addresses with slashes, as in "token/owner/spender". Their order is part of the key,
// so each kind of entry must always be asked for in the same order.
std::string EntryKey(std::initializer_list<std::string_view> addresses) {
    std::string key;
    for (const std::string_view address : addresses) {
        key += key.empty() ? "" : "/";
        key += address;
    }
    return key;
}

ChainState::ChainState(Store& store, std::map<std::string, std::string> tokens)
    : _store(store), _tokens(std::move(tokens)) {}

const std::string* ChainState::SymbolAt(const std::string& address) const {
    const auto found = _tokens.find(address);
    return found == _tokens.end() ? nullptr : &found->second;
}

void ChainState::Move(const std::string& token, const std::string& from, const std::string& to,
                      const BigInteger& amount) {
    // Taken before it is given, so a balance that is too small reverts before the receiver gains
    // anything. The token's total stays the same.
    Deduct(Balance(token, from), amount, "insufficient balance");
    Balance(token, to) += amount;
}

void ChainState::Keep() {
    for (const auto& [address, touched] : _touched) {
        touched.Keep(_store, address.second);
    }
}

Bytes RunContract(ChainState& state, const std::string& sender, const Wallets::ContractCall& call,
                  const ChainReceipt& receipt) {
    // Tested before a method is chosen, so it holds for each address.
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
