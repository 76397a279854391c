/*
 * Builds the text to be signed line by line in a fixed order. The signature covers the exact
 * characters, so a changed line break or label yields a different message from the one a verifier
 * rebuilds. Absent optional members leave out their lines, while absent required ones raise.
 */
#include "platform/wallet/SignInMessage.h"

namespace Trelk::Wallets {
namespace {

// Tests for presence alone: an empty string passes.
const std::string& Required(const std::optional<std::string>& member, std::string_view name) {
    if (!member) {
        throw std::invalid_argument(fmt::format("The sign-in payload has no {}", name));
    }
    return *member;
}

bool HasText(const std::optional<std::string>& member) {
    return member && !member->empty();
}

} // namespace

std::string BuildSignInMessage(const SignInPayload& payload) {
    std::string message = fmt::format("{} wants you to sign in with your Ethereum account:\n{}\n\n",
                                      Required(payload.Domain, "domain"), Required(payload.Address, "address"));
    // The statement brings its own line break, and the next line starts with another. With a
    // statement one blank line follows it; without one, two blank lines separate the address from
    // what comes next.
    if (HasText(payload.Statement)) {
        message += *payload.Statement + "\n";
    }
    if (HasText(payload.Uri)) {
        message += "\nURI: " + *payload.Uri;
    }
    message += fmt::format("\nVersion: {}\nChain ID: {}\nNonce: {}\nIssued At: {}",
                           Required(payload.Version, "version"), Required(payload.ChainId, "chain_id"),
                           Required(payload.Nonce, "nonce"), Required(payload.IssuedAt, "issued_at"));
    if (payload.ExpirationTime) {
        message += "\nExpiration Time: " + *payload.ExpirationTime;
    }
    if (payload.InvalidBefore) {
        message += "\nNot Before: " + *payload.InvalidBefore;
    }
    // A list that is present but empty still writes its heading.
    if (payload.Resources) {
        message += "\nResources:";
        for (const std::string& resource : *payload.Resources) {
            message += "\n- " + resource;
        }
    }
    return message;
}

} // namespace Trelk::Wallets
