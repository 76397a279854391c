#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Trelk::Core::inline DTOs {

/// A signed-in user as plain data.
struct FirebaseUserDTO {
    std::string Uid;
    std::string Email;
    std::string DisplayName;
    std::string AccessToken;
    bool IsAnonymous = false;
    std::vector<std::string> ProviderIds;
};
BOOST_DESCRIBE_STRUCT(FirebaseUserDTO, (), (Uid, Email, DisplayName, AccessToken, IsAnonymous, ProviderIds))

} // namespace Trelk::Core::inline DTOs

namespace Trelk::Core::inline Models {

BOOST_DEFINE_ENUM_CLASS(IdentityProvider, Google, Apple)

/// The signed-in user, with the ID token that was current when the record was made.
struct User {
    explicit User(const FirebaseUserDTO& user)
        : UID(user.Uid),
          Email(user.Email),
          Username(user.DisplayName),
          IsAnonymous(user.IsAnonymous),
          AccessToken(user.AccessToken),
          ProviderIds(user.ProviderIds) {}

    std::string UID;
    std::string Email;
    std::string Username;
    bool IsAnonymous;
    std::string AccessToken;
    std::vector<std::string> ProviderIds;
};

inline User RequireUser(std::optional<User> user) {
    return user ? std::move(*user) : throw std::runtime_error("Nobody is signed in");
}

} // namespace Trelk::Core::inline Models
