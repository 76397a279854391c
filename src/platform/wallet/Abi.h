#pragma once

#include "platform/crypto/Bytes.h"
#include "platform/numerics/BigInteger.h"

#include <variant>

namespace Trelk::Wallets {

/// An argument or a result: text for `address` and `string`, a number for `uint`, or a `bool`.
using AbiValue = std::variant<std::string, BigInteger, bool>;
using AbiValues = std::vector<AbiValue>;

/// One function of a contract and the coding of its calls. Whatever does not fit raises `std::invalid_argument`.
struct AbiFunction {
    std::string Name;
    std::vector<std::string> Inputs;
    std::vector<std::string> Outputs;

    /// The functions of a contract's interface description in JSON.
    static std::vector<AbiFunction> ParseAll(std::string_view json);

    Bytes EncodeCall(const AbiValues& arguments) const;
    /// Nothing when the data calls another function.
    std::optional<AbiValues> DecodeCall(Crypto::ByteView data) const;

    Bytes EncodeResult(const AbiValues& results) const;
    AbiValues DecodeResult(Crypto::ByteView data) const;
};

/// The call by which a smart account gives another signer full control of itself.
inline const AbiFunction AddAdminFunction{"addAdmin", {"address"}};

} // namespace Trelk::Wallets
