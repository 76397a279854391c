/*
 * Binds an address and a parsed ABI to a chain client, so that a function name and its values
 * become an encoded call. `Write` is not a coroutine: it looks up and encodes the function before
 * `Transact` starts, so a wrong name raises from `Write` itself and not from the awaited task.
 */
#include "platform/wallet/Contract.h"

namespace Trelk::Wallets {

Contract::Contract(ChainClient& chain, std::string_view address, BigInteger chainId, std::string_view abi)
    : _chain(&chain),
      _address(Crypto::Address::Parse(address)),
      _chainId(std::move(chainId)),
      _functions(AbiFunction::ParseAll(abi)) {}

Task<TransactionReceipt> Contract::Write(std::shared_ptr<IWallet> wallet, std::string_view function,
                                         const AbiValues& arguments) const {
    std::string summary = fmt::format("Contract {}\nFunction {}", _address.ToString(), function);
    for (const AbiValue& argument : arguments) {
        summary += std::visit([](const auto& value) { return fmt::format("\n{}", value); }, argument);
    }
    return _chain->Transact(std::move(wallet), _chainId, CallOf(function, arguments), summary);
}

const AbiFunction& Contract::Find(std::string_view function) const {
    // Takes the first function of that name. If an ABI overloads a name, the later entries are not
    // reachable through it.
    const auto found = std::ranges::find(_functions, function, &AbiFunction::Name);
    if (found == _functions.end()) {
        throw std::invalid_argument(fmt::format("The contract has no function \"{}\"", function));
    }
    return *found;
}

ContractCall Contract::CallOf(std::string_view function, const AbiValues& arguments) const {
    return {.To = _address, .Data = Find(function).EncodeCall(arguments)};
}

} // namespace Trelk::Wallets
