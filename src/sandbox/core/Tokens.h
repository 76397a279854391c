#pragma once

#include "platform/json/Json.h"
#include "platform/time/DateTime.h"

namespace Trelk::Sandbox {

/// Signs and verifies expiring web tokens (HS256). A token made for one audience is worthless to another.
class Tokens {
public:
    /// The audience of ID tokens. The bearer of a request is "jwt_" and such a token, whose subject is the uid.
    static constexpr auto IdAudience = "halvora";

    explicit Tokens(std::string key) : _key(std::move(key)) {}

    /// Adds "aud", "sub", "iat" and "exp" to the claims.
    std::string Sign(std::string_view audience, const std::string& subject, DateTime now, TimeSpan lifetime,
                     Json claims = Json::Object()) const;

    /// The claims; none for a token that is forged, expired or meant for another audience.
    std::optional<Json> Verify(std::string_view audience, std::string_view token, DateTime now) const;

    /// A mark in hex that only this sandbox can make for the text, and that differs for every audience: what lets it
    /// recognise a text it handed out without keeping it.
    std::string Seal(std::string_view audience, std::string_view text) const;

private:
    std::string SignatureOf(std::string_view text) const;

    std::string _key;
};

} // namespace Trelk::Sandbox
