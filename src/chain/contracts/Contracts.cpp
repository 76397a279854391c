/*
 * Wraps ERC-20 tokens and the escrow contract so that callers pass token amounts as plain numbers
 * and get tasks back. A factory or CreateAsync ties an address, a chain and an ABI to a contract
 * handle; from then on queries go through the handle's Read and transactions through its Write,
 * with outgoing amounts first scaled by ToTokenUnits. The function names passed to the handle have
 * to match the ABI it was made with. The mock token and its factory use no handle and answer with
 * finished tasks.
 */
#include "chain/contracts/Contracts.h"

#include "platform/wallet/WalletKit.h"

namespace Trelk::Core::inline Constants::ABI {

// ERC20Token passes function names as plain strings, so a name changed here must be changed there
// too. Parameter names are free, but the parameter types are part of how the chain identifies a
// function. Entries marked view can be read without a transaction; nonpayable ones change state
// and accept no ether.
const std::string TRELK_RESOURCE_TOKEN = R"([
  {"type": "function", "name": "allowance", "stateMutability": "view",
   "inputs": [{"name": "_owner", "type": "address"}, {"name": "_spender", "type": "address"}],
   "outputs": [{"name": "", "type": "uint256"}]},
  {"type": "function", "name": "balanceOf", "stateMutability": "view",
   "inputs": [{"name": "_owner", "type": "address"}], "outputs": [{"name": "balance", "type": "uint256"}]},
  {"type": "function", "name": "approve", "stateMutability": "nonpayable",
   "inputs": [{"name": "spender", "type": "address"}, {"name": "amount", "type": "uint256"}],
   "outputs": [{"name": "", "type": "bool"}]},
  {"type": "function", "name": "transfer", "stateMutability": "nonpayable",
   "inputs": [{"name": "to", "type": "address"}, {"name": "amount", "type": "uint256"}],
   "outputs": [{"name": "", "type": "bool"}]}
])";

// The deposit entry has no user among its inputs, while withdraw takes one first. The two inputs
// of userDeposits are unnamed addresses, so only their order tells them apart: GetUserDeposit
// sends the user, then the token.
const std::string ESCROW = R"([
  {"type": "function", "name": "deposit", "stateMutability": "nonpayable",
   "inputs": [{"name": "_token", "type": "address"}, {"name": "_amount", "type": "uint256"}], "outputs": []},
  {"type": "function", "name": "withdraw", "stateMutability": "nonpayable",
   "inputs": [{"name": "_user", "type": "address"}, {"name": "_token", "type": "address"},
              {"name": "_amount", "type": "uint256"}], "outputs": []},
  {"type": "function", "name": "userDeposits", "stateMutability": "view",
   "inputs": [{"name": "", "type": "address"}, {"name": "", "type": "address"}],
   "outputs": [{"name": "", "type": "uint256"}]}
])";

} // namespace Trelk::Core::inline Constants::ABI

namespace Trelk::Core::inline Contracts {

BigInteger ToTokenUnits(double amount) {
    static const BigInteger unitsPerToken = BigInteger::Pow(10, 18);
    // Scaling happens in BigInteger because 10 tokens, or 10^19 units, already overflow a signed
    // 64-bit integer. An amount of 2.9 becomes 2 and then 2000000000000000000, while 0.9 becomes
    // 0. The 18 decimals are fixed here; the contract is not asked for its own.
    return BigInteger::FromDouble(amount) * unitsPerToken;
}

// Leaves the symbol and the icon address empty.
ERC20Token::ERC20Token(BigInteger chainId, std::string contractAddress, std::string abi, Wallets::Contract contract)
    : ERC20Token(std::move(chainId), std::move(contractAddress), {}, {}, std::move(abi), std::move(contract)) {}

ERC20Token::ERC20Token(BigInteger chainId, std::string contractAddress, std::string symbol, std::string iconUrl,
                       std::string abi, Wallets::Contract contract)
    : _chainId(std::move(chainId)),
      _contractAddress(std::move(contractAddress)),
      _abi(std::move(abi)),
      _iconUrl(std::move(iconUrl)),
      _contract(std::move(contract)),
      _symbol(std::move(symbol)) {}

Task<std::shared_ptr<IChainToken>> ERC20Token::CreateAsync(Wallets::WalletKit& kit, BigInteger chainId,
                                                           std::string contractAddress, std::string symbol,
                                                           std::string iconUrl, std::string abi) {
    // The handle has to be made before the moves below, which leave the address, chain id and ABI
    // in an unspecified state. As this is no coroutine, an exception from GetContract leaves the
    // call directly instead of arriving through the task.
    Wallets::Contract contract = kit.GetContract(contractAddress, chainId, abi);
    return FromResult<std::shared_ptr<IChainToken>>(
        std::make_shared<ERC20Token>(std::move(chainId), std::move(contractAddress), std::move(symbol),
                                     std::move(iconUrl), std::move(abi), std::move(contract)));
}

Task<BigInteger> ERC20Token::BalanceOf(std::string address) {
    // The result is not scaled back, so compare it with a whole amount only after passing that
    // amount through ToTokenUnits.
    return _contract.Read<BigInteger>("balanceOf", {std::move(address)});
}

Task<TransactionReceipt> ERC20Token::Transfer(WalletHandle wallet, std::string address, double amount) {
    return _contract.Write(std::move(wallet), "transfer", {std::move(address), ToTokenUnits(amount)});
}

Task<TransactionReceipt> ERC20Token::Approve(WalletHandle wallet, std::string spender, double amount) {
    // Approving moves no tokens: it sets how much the spender may draw later, and a new approval
    // replaces the old one, so 5 followed by 3 leaves 3.
    return _contract.Write(std::move(wallet), "approve", {std::move(spender), ToTokenUnits(amount)});
}

bool ERC20Token::Equals(const IChainToken& other) const {
    const auto* token = dynamic_cast<const ERC20Token*>(&other);
    // The cast gives null for another kind of token, and the null test comes first so that the
    // fields are not read then. The typeid test also turns away subclasses, which keeps the
    // comparison the same from both sides. Symbol and icon do not count, and addresses are
    // compared as text, so a difference in letter case makes two tokens unequal.
    return token != nullptr && typeid(other) == typeid(*this) && _chainId == token->_chainId &&
           _contractAddress == token->_contractAddress && _abi == token->_abi;
}

ChainEscrow::ChainEscrow(BigInteger chainId, std::string contractAddress, std::string abi, Wallets::Contract contract)
    : _chainId(std::move(chainId)),
      _contractAddress(std::move(contractAddress)),
      _abi(std::move(abi)),
      _contract(std::move(contract)) {}

Task<std::shared_ptr<IChainEscrow>> ChainEscrow::CreateAsync(Wallets::WalletKit& kit, BigInteger chainId,
                                                             std::string contractAddress, std::string abi) {
    // As with the token, the handle comes before the moves that empty its arguments.
    Wallets::Contract contract = kit.GetContract(contractAddress, chainId, abi);
    return FromResult<std::shared_ptr<IChainEscrow>>(std::make_shared<ChainEscrow>(
        std::move(chainId), std::move(contractAddress), std::move(abi), std::move(contract)));
}

Task<TransactionReceipt> ChainEscrow::Deposit(WalletHandle wallet, std::string token, double amount) {
    return _contract.Write(std::move(wallet), "deposit", {std::move(token), ToTokenUnits(amount)});
}

Task<TransactionReceipt> ChainEscrow::Withdraw(WalletHandle wallet, std::string user, std::string token,
                                               double amount) {
    // User and token are both strings, so the compiler would not notice a swap; the order must
    // stay that of the ABI.
    return _contract.Write(std::move(wallet), "withdraw", {std::move(user), std::move(token), ToTokenUnits(amount)});
}

Task<BigInteger> ChainEscrow::GetUserDeposit(std::string user, std::string token) {
    return _contract.Read<BigInteger>("userDeposits", {std::move(user), std::move(token)});
}

bool ChainEscrow::Equals(const IChainEscrow& other) const {
    const auto* escrow = dynamic_cast<const ChainEscrow*>(&other);
    return escrow != nullptr && typeid(other) == typeid(*this) && _chainId == escrow->_chainId &&
           _contractAddress == escrow->_contractAddress && _abi == escrow->_abi;
}

Task<BigInteger> MockChainToken::BalanceOf(std::string) {
    // Scaled like a real balance, to 666 * 10^18 raw units. It is a constant, so a mock transfer
    // does not change it.
    return FromResult(ToTokenUnits(666));
}

Task<TransactionReceipt> MockChainToken::Transfer(WalletHandle, std::string, double) {
    return FromResult(TransactionReceipt());
}

Task<TransactionReceipt> MockChainToken::Approve(WalletHandle, std::string, double) {
    return FromResult(TransactionReceipt());
}

Task<std::shared_ptr<IChainToken>> ERC20Factory::Create(std::string contractAddress, std::string symbol,
                                                        std::string iconUrl, BigInteger chainId, std::string abi) {
    // The chain id moves from fourth place to the front here. The kit is held by reference and
    // must outlive the factory.
    return ERC20Token::CreateAsync(_kit, std::move(chainId), std::move(contractAddress), std::move(symbol),
                                   std::move(iconUrl), std::move(abi));
}

Task<std::shared_ptr<IChainToken>> MockTokenFactory::Create(std::string contractAddress, std::string, std::string,
                                                            BigInteger, std::string) {
    // Only the address is kept: the token reports chain 1 whatever was asked for. Two calls with
    // one address give tokens that are not equal, as a mock equals only itself.
    return FromResult<std::shared_ptr<IChainToken>>(std::make_shared<MockChainToken>(std::move(contractAddress)));
}

} // namespace Trelk::Core::inline Contracts
