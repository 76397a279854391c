#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>

namespace Trelk::Core::inline DTOs {

/// Proves a wallet to the backend: its signature of the nonce that it was given.
struct LinkWalletPayload {
    std::string WalletAddress;
    std::optional<std::string> SmartWalletAddress;
    std::string Signature;
    /// The wallet kit's name for the sign-in provider; absent for an external wallet.
    std::optional<std::string> Provider;
    std::string ProviderId;
};
BOOST_DESCRIBE_STRUCT(LinkWalletPayload, (), (WalletAddress, SmartWalletAddress, Signature, Provider, ProviderId))

struct LinkWalletOrLoginResultDTO {
    std::string CustomToken;
    std::string AccountUid;
};
BOOST_DESCRIBE_STRUCT(LinkWalletOrLoginResultDTO, (), (CustomToken, AccountUid))

/// The answer to a signed sign-in message.
struct LoginResponse {
    std::string CustomToken;
    std::string Uid;
};
BOOST_DESCRIBE_STRUCT(LoginResponse, (), (CustomToken, Uid))

} // namespace Trelk::Core::inline DTOs
