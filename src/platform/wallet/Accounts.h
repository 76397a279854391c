#pragma once

#include "platform/json/Records.h"
#include "platform/wallet/AuthProvider.h"

namespace Trelk::Wallets {

/// A sign-in method and the proof of owning it, as the wallet service takes them.
struct Credential {
    static constexpr auto EmailType = "email";
    static constexpr auto PhoneType = "phone";
    static constexpr auto TokenType = "custom_jwt";

    /// One of the above, or an OAuth provider's name in small letters.
    std::string Type;
    /// The e-mail address or the phone number.
    std::string Recipient;
    /// The one-time code, the ID token or the provider's grant.
    std::string Proof;
};
BOOST_DESCRIBE_STRUCT(Credential, (), (Type, Recipient, Proof))

struct LinkedAccountDetails {
    std::optional<std::string> Email;
    std::optional<std::string> Phone;
    std::optional<std::string> Address;
    std::optional<std::string> Id;
};
BOOST_DESCRIBE_STRUCT(LinkedAccountDetails, (), (Email, Phone, Address, Id))

/// One of the sign-in methods that open an in-app wallet.
struct LinkedAccount {
    /// As in `Credential`.
    std::string Type;
    LinkedAccountDetails Details;
};
BOOST_DESCRIBE_STRUCT(LinkedAccount, (), (Type, Details))

} // namespace Trelk::Wallets
