#pragma once

#include "sandbox/chain/Ledger.h"

namespace Trelk::Sandbox {

/// Amounts by the address that they concern.
using Amounts = std::map<std::string, BigInteger>;

/// An ERC-20 token.
struct TokenState {
    std::string Symbol;
    Amounts Balances;
    /// By owner, then by spender.
    std::map<std::string, Amounts> Allowances;

    /// Raises `Revert` when the sender holds less.
    void Move(const std::string& from, const std::string& to, const BigInteger& amount);
};
BOOST_DESCRIBE_STRUCT(TokenState, (), (Symbol, Balances, Allowances))

/// A contract that takes deposits for one player.
struct EscrowState {
    std::string Uid;
    /// By payer, then by token.
    std::map<std::string, Amounts> Deposits;
};
BOOST_DESCRIBE_STRUCT(EscrowState, (), (Uid, Deposits))

/// Everything that the contracts store. Each map is by address.
struct ChainState {
    static constexpr auto Collection = "chain";

    int64_t Height = 0;
    std::map<std::string, int64_t> Nonces;
    std::map<std::string, TokenState> Tokens;
    std::map<std::string, EscrowState> Escrows;
    /// Besides its own signer, whom every smart account obeys.
    std::map<std::string, std::vector<std::string>> AddedAdmins;
    std::vector<EscrowDeposit> UntakenDeposits;
};
BOOST_DESCRIBE_STRUCT(ChainState, (), (Height, Nonces, Tokens, Escrows, AddedAdmins, UntakenDeposits))

/// Runs a call and returns its result. After a `Revert` the state is half changed and must be dropped.
Bytes RunContract(ChainState& state, const std::string& sender, const Wallets::ContractCall& call,
                  const ChainReceipt& receipt);

} // namespace Trelk::Sandbox
