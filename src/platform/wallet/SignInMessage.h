#pragma once

#include "platform/json/Records.h"

namespace Trelk::Wallets {

/// What a server asks a wallet to sign in order to sign in.
struct SignInPayload {
    std::optional<std::string> Domain;
    std::optional<std::string> Address;
    std::optional<std::string> Statement;
    Omittable<std::string> Uri;
    Omittable<std::string> Version;
    Omittable<std::string> ChainId;
    Omittable<std::string> Nonce;
    Omittable<std::string> IssuedAt;
    Omittable<std::string> ExpirationTime;
    Omittable<std::string> InvalidBefore;
    Omittable<std::vector<std::string>> Resources;

    static constexpr JsonName JsonNames[] = {{"ChainId", "chain_id"},
                                             {"IssuedAt", "issued_at"},
                                             {"ExpirationTime", "expiration_time"},
                                             {"InvalidBefore", "invalid_before"}};
};
BOOST_DESCRIBE_STRUCT(SignInPayload, (),
                      (Domain, Address, Statement, Uri, Version, ChainId, Nonce, IssuedAt, ExpirationTime,
                       InvalidBefore, Resources))

/// The EIP-4361 text of a payload. Raises `std::invalid_argument` when a required member is missing.
std::string BuildSignInMessage(const SignInPayload& payload);

} // namespace Trelk::Wallets
