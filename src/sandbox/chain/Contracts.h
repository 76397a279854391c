#pragma once

#include "sandbox/chain/Ledger.h"

#include <functional>
#include <memory>

namespace Trelk::Sandbox {

// The chain's state is stored entry by entry, each under the addresses that it concerns, so that a call reads and
// writes only what it touches however long the chain has run. An entry that holds its default is not stored.

struct ChainNonce {
    static constexpr auto Collection = "chainNonces";
    int64_t Value = 0;
};
BOOST_DESCRIBE_STRUCT(ChainNonce, (), (Value))

/// Under the token, then the owner.
struct ChainBalance {
    static constexpr auto Collection = "chainBalances";
    BigInteger Value;
};
BOOST_DESCRIBE_STRUCT(ChainBalance, (), (Value))

/// Under the token, the owner, then the spender.
struct ChainAllowance {
    static constexpr auto Collection = "chainAllowances";
    BigInteger Value;
};
BOOST_DESCRIBE_STRUCT(ChainAllowance, (), (Value))

/// The player for whom a deposit contract was deployed, under its address.
struct ChainEscrow {
    static constexpr auto Collection = "chainEscrows";
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(ChainEscrow, (), (Value))

/// Under the escrow, the payer, then the token.
struct ChainEscrowDeposit {
    static constexpr auto Collection = "chainEscrowDeposits";
    BigInteger Value;
};
BOOST_DESCRIBE_STRUCT(ChainEscrowDeposit, (), (Value))

/// Under the smart account, then the signer: whom it obeys besides its own signer.
struct ChainAdmin {
    static constexpr auto Collection = "chainAdmins";
    bool Value = false;
};
BOOST_DESCRIBE_STRUCT(ChainAdmin, (), (Value))

struct ChainHeight {
    static constexpr auto Collection = "chainHeight";
    int64_t Value = 0;
};
BOOST_DESCRIBE_STRUCT(ChainHeight, (), (Value))

struct ChainUntakenDeposits {
    static constexpr auto Collection = "chainUntakenDeposits";
    std::vector<EscrowDeposit> Value;
};
BOOST_DESCRIBE_STRUCT(ChainUntakenDeposits, (), (Value))

/// The key of an entry under several addresses.
std::string EntryKey(std::initializer_list<std::string_view> addresses);

/// The chain's state as one piece of work sees it. An entry is read when it is first touched, and what the work
/// changes stays here until `Keep` writes it to the store, so that work that reverts, or is only simulated, leaves
/// the chain as it was.
class ChainState {
public:
    /// The tokens by their address.
    ChainState(Store& store, std::map<std::string, std::string> tokens);

    /// The token's symbol at that address; null when no token is there.
    const std::string* SymbolAt(const std::string& address) const;

    template <class T>
    auto& At(const std::string& key) {
        auto [place, fresh] = _touched.try_emplace({T::Collection, key});
        if (fresh) {
            const T* stored = _store.Find<T>(key);
            auto current = std::make_shared<T>(stored ? *stored : T{});
            place->second.Value = current;
            place->second.Keep = [current, read = ToJson(*current)](Store& store, const std::string& at) {
                const Json now = ToJson(*current);
                if (now == read) {
                    return;
                }
                if (now == ToJson(T{})) {
                    store.Erase<T>(at);
                } else {
                    store.Open<T>(at) = *current;
                }
            };
        }
        return static_cast<T*>(place->second.Value.get())->Value;
    }
    BigInteger& Balance(const std::string& token, const std::string& owner) {
        return At<ChainBalance>(EntryKey({token, owner}));
    }

    /// Raises `Revert` when the sender holds less.
    void Move(const std::string& token, const std::string& from, const std::string& to, const BigInteger& amount);

    /// Writes what changed.
    void Keep();

private:
    struct Touched {
        std::shared_ptr<void> Value;
        /// Writes the entry unless it is as it was read.
        std::function<void(Store&, const std::string& key)> Keep;
    };

    Store& _store;
    std::map<std::string, std::string> _tokens;
    std::map<std::pair<std::string, std::string>, Touched> _touched;
};

/// Runs a call and returns its result. After a `Revert` the state is half changed and must be dropped.
Bytes RunContract(ChainState& state, const std::string& sender, const Wallets::ContractCall& call,
                  const ChainReceipt& receipt);

} // namespace Trelk::Sandbox
