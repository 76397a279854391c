/*
 * Builds tokens as header, claims and signature joined by dots, and checks them by signing the
 * first two pieces again with the same key.
 */
#include "sandbox/core/Tokens.h"

#include "platform/crypto/Hashing.h"
#include "platform/text/Strings.h"

namespace Trelk::Sandbox {

std::string Tokens::Sign(std::string_view audience, const std::string& subject, DateTime now, TimeSpan lifetime,
                         Json claims) const {
    claims["aud"] = audience;
    claims["sub"] = subject;
    claims["iat"] = now.ToUnixSeconds();
    claims["exp"] = (now + lifetime).ToUnixSeconds();
    const auto text =
        ToBase64Url(AsBytes(R"({"alg":"HS256","typ":"JWT"})")) + "." + ToBase64Url(AsBytes(claims.ToString()));
    return text + "." + SignatureOf(text);
}

std::optional<Json> Tokens::Verify(std::string_view audience, std::string_view token, DateTime now) const {
    const auto pieces = Split(token, ".");
    // The signature is checked before anything is decoded, so the parsing below, which throws on
    // malformed text, only meets claims signed with this key.
    if (pieces.size() != 3 ||
        !Crypto::SecretsMatch(AsBytes(pieces[2]), AsBytes(SignatureOf(pieces[0] + "." + pieces[1])))) {
        return std::nullopt;
    }
    auto claims = Json::Parse(AsText(TryParseBase64(pieces[1]).value()));
    // The token ends at the second in "exp": signed at 1000 for 300 s, it passes at 1299 and fails
    // at 1300.
    if (claims.At("aud").AsString() != audience || claims.At("exp").AsInt64() <= now.ToUnixSeconds()) {
        return std::nullopt;
    }
    return claims;
}

// The line break keeps audience and text apart, so that "ab" with "c" and "a" with "bc" get
// different marks.
std::string Tokens::Seal(std::string_view audience, std::string_view text) const {
    return ToHex(Crypto::HmacSha256(AsBytes(_key), AsBytes(fmt::format("{}\n{}", audience, text))));
}

std::string Tokens::SignatureOf(std::string_view text) const {
    return ToBase64Url(Crypto::HmacSha256(AsBytes(_key), AsBytes(text)));
}

} // namespace Trelk::Sandbox
