// The wallet service: keeps one key for each player and hands it to whoever proves one of its sign-in methods.
#include "platform/crypto/Hashing.h"
#include "platform/crypto/PrivateKey.h"
#include "platform/storage/Files.h"
#include "platform/text/Regex.h"
#include "platform/wallet/Accounts.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Quota.h"
#include "sandbox/identity/IdentityService.h"

namespace Trelk::Sandbox {
namespace {

using Wallets::Credential;
using Wallets::LinkedAccount;

constexpr auto SessionAudience = "wallet-session";
constexpr TimeSpan SessionLifetime = std::chrono::years(1);
constexpr TimeSpan CodeLifetime = 10min;
constexpr std::size_t CodeLength = 6;
/// Wrong guesses at one code before it is spent. With the codes that one address gets a day, that leaves fifty
/// guesses a day at a million codes: decades on average.
constexpr int MostGuesses = 5;
/// New codes sent to one address or number in an hour, far more than a player asks for; a request while a code is
/// open hands that code out again. Kept to an hour, so that whoever spends a player's codes shuts them out of no
/// more than that: with `MostGuesses`, fifty guesses an hour at a million codes still take years on average.
constexpr std::size_t CodesPerRecipient = 10;
constexpr TimeSpan RecipientWindow = 1h;
/// An open code with less time left is not handed out again, as the player might need longer to type it.
constexpr TimeSpan ShortestHandedOut = 2min;
/// Codes sent in a minute to all addresses that have never been signed in with. It also bounds the outbox, which
/// holds the codes still open, and what such addresses leave in the store.
constexpr std::size_t CodesPerMinute = 30;
constexpr std::size_t ShortestGrant = 32;

/// Kept under its address.
struct InAppWallet {
    static constexpr auto Collection = "inAppWallets";

    std::string Secret;
    std::vector<LinkedAccount> Methods;
};
BOOST_DESCRIBE_STRUCT(InAppWallet, (), (Secret, Methods))

/// The wallet that a sign-in method opens.
struct MethodEntry {
    static constexpr auto Collection = "signInMethods";

    std::string Address;
};
BOOST_DESCRIBE_STRUCT(MethodEntry, (), (Address))

/// The latest code sent to an e-mail address or a phone number.
struct OneTimeCode {
    static constexpr auto Collection = "oneTimeCodes";

    std::string Code;
    DateTime ExpiresAt;
    int WrongGuesses = 0;
};
BOOST_DESCRIBE_STRUCT(OneTimeCode, (), (Code, ExpiresAt, WrongGuesses))

struct Delivery {
    std::string Code;
    DateTime ExpiresAt;
};
BOOST_DESCRIBE_STRUCT(Delivery, (), (Code, ExpiresAt))

/// The codes still open, under the address or number as it was asked for: what the outbox shows.
struct Deliveries {
    static constexpr auto Collection = "codeDeliveries";

    std::map<std::string, Delivery> Open;
};
BOOST_DESCRIBE_STRUCT(Deliveries, (), (Open))

std::string KeyOf(const LinkedAccount& method) {
    return method.Type + ":" + method.Details.Id.value();
}

/// The e-mail address or phone number in the one spelling under which it is kept.
LinkedAccount Recipient(const Credential& credential) {
    if (credential.Type == Credential::EmailType) {
        const std::string email = ToLower(credential.Recipient);
        Require(IsEmailAddress(email), "Invalid e-mail address");
        return {credential.Type, {.Email = email, .Id = email}};
    }
    static const Regex phoneNumber(R"(\A\+[1-9][0-9]{6,14}\z)");
    const std::string phone = ReplaceAll(credential.Recipient, "-", "");
    Require(credential.Type == Credential::PhoneType && phoneNumber.IsMatch(phone), "Invalid phone number");
    return {credential.Type, {.Phone = phone, .Id = phone}};
}

void WriteOutbox(const Context& context, const std::map<std::string, Delivery>& open) {
    Json messages = Json::Object();
    for (const auto& [to, delivery] : open) {
        messages[to] = delivery.Code;
    }
    Files::Write(context.MessagesFile(), messages.ToString(), Files::Access::OwnerOnly);
}

bool IsSpellingOf(const std::string& to, const LinkedAccount& method) {
    return ToLower(to) == method.Details.Id || ReplaceAll(to, "-", "") == method.Details.Id;
}

/// A code that was used or guessed at too often leaves the outbox at once, under any spelling of its recipient.
void TakeOutOfOutbox(const Context& context, const LinkedAccount& method, const std::string& code) {
    if (context.MessagesFile().empty()) {
        return;
    }
    auto& open = context.Documents().Open<Deliveries>().Open;
    const auto taken = std::erase_if(open, [&](const auto& delivery) {
        const auto& [to, sent] = delivery;
        return sent.Code == code && IsSpellingOf(to, method);
    });
    if (taken > 0) {
        WriteOutbox(context, open);
    }
}

LinkedAccount VerifyCode(const Context& context, const Credential& credential) {
    constexpr auto refusal = "That code is wrong or has expired";
    const LinkedAccount method = Recipient(credential);
    const std::string key = KeyOf(method);
    const auto* sent = context.Documents().Find<OneTimeCode>(key);
    Require(sent && context.Now() < sent->ExpiresAt, refusal);
    if (!Crypto::SecretsMatch(AsBytes(sent->Code), AsBytes(credential.Proof))) {
        // The guess counts although the refusal undoes the request, and the last one spends the code.
        context.Irrevocably([key, method](const Context& context) {
            auto* code = context.Documents().Find<OneTimeCode>(key);
            if (code && ++code->WrongGuesses >= MostGuesses) {
                TakeOutOfOutbox(context, method, code->Code);
                context.Documents().Erase<OneTimeCode>(key);
            }
        });
        throw Refusal(refusal);
    }
    TakeOutOfOutbox(context, method, sent->Code);
    context.Documents().Erase<OneTimeCode>(key);
    return method;
}

std::string VerifiedSubject(const Context& context, const char* audience, const std::string& token) {
    const auto claims = context.Signer().Verify(audience, token, context.Now());
    if (!claims) {
        throw Refusal::Unauthenticated();
    }
    return claims->At("sub").AsString();
}

/// No provider can be asked from here, so whoever holds a grant is the made-up user that follows from it.
LinkedAccount VerifyGrant(const Credential& credential) {
    const auto provider = TryParseEnum<Wallets::AuthProvider>(credential.Type, Casing::Ignore);
    Require(provider && ToLower(EnumName(*provider)) == credential.Type, "Unknown sign-in method");
    Require(credential.Proof.size() >= ShortestGrant, "Invalid grant");
    const std::string id = ToHex(Crypto::Sha256(AsBytes(credential.Proof)));
    return {credential.Type, {.Email = fmt::format("player.{:.4}@{}.example", id, credential.Type), .Id = id}};
}

LinkedAccount Verify(const Context& context, const Credential& credential) {
    if (credential.Type == Credential::TokenType) {
        return {credential.Type, {.Id = VerifiedSubject(context, Tokens::IdAudience, credential.Proof)}};
    }
    const bool hasCode = credential.Type == Credential::EmailType || credential.Type == Credential::PhoneType;
    return hasCode ? VerifyCode(context, credential) : VerifyGrant(credential);
}

/// There is no mail or text message to send, so the code waits in a file that only the owner of this machine can
/// read, under the address as it was asked for; the answer never carries it, for anyone may ask. The file holds the
/// codes still open, each under one spelling of its recipient (the latest asked for), so it stays small.
void LeaveInOutbox(const Context& context, const Credential& credential, const OneTimeCode& code) {
    const auto& path = context.MessagesFile();
    Require(!path.empty(), "This sandbox has nowhere to leave the code for {}", credential.Recipient);
    auto& open = context.Documents().Open<Deliveries>().Open;
    const auto* left = open.contains(credential.Recipient) ? &open.at(credential.Recipient) : nullptr;
    if (left && left->Code == code.Code && context.Now() < left->ExpiresAt) {
        return;
    }
    const LinkedAccount method = Recipient(credential);
    std::erase_if(open, [&](const auto& delivery) {
        return delivery.second.ExpiresAt <= context.Now() || IsSpellingOf(delivery.first, method);
    });
    open[credential.Recipient] = {code.Code, code.ExpiresAt};
    WriteOutbox(context, open);
}

Json SendCode(const Context& context, const Json& request) {
    const auto credential = FromJson<Credential>(request);
    const std::string key = KeyOf(Recipient(credential));
    auto& code = context.Documents().Open<OneTimeCode>(key);
    // Handing out the open code again makes nothing, so it counts towards no limit: a stranger asking for it can shut
    // neither its owner nor anyone else out.
    if (!code.Code.empty() && code.ExpiresAt - context.Now() >= ShortestHandedOut) {
        LeaveInOutbox(context, credential, code);
        return Json::Object({{"sent", true}});
    }
    if (!WithinQuota(context, "codes:" + key, CodesPerRecipient, RecipientWindow)) {
        throw TooMany(fmt::format("Too many codes were sent to {}: try again later", credential.Recipient));
    }
    // Only whoever reads the outbox has signed in with an address, so strangers can make no more such addresses, and
    // asking for other addresses shuts no returning player out; the limit for all bounds what new addresses keep.
    const auto* entry = context.Documents().Find<MethodEntry>(key);
    const bool hasSignedIn = entry && !entry->Address.empty();
    if (!hasSignedIn && !WithinQuota(context, "codes", CodesPerMinute, 1min)) {
        throw TooMany("Too many codes are being sent: try again in a minute");
    }
    code = {Crypto::RandomText(CodeLength, "0123456789"), context.Now() + CodeLifetime};
    LeaveInOutbox(context, credential, code);
    return Json::Object({{"sent", true}});
}

Json Login(const Context& context, const Json& request) {
    const LinkedAccount method = Verify(context, FromJson<Credential>(request));
    auto& address = context.Documents().Open<MethodEntry>(KeyOf(method)).Address;
    if (address.empty()) {
        const auto key = Crypto::PrivateKey::Generate();
        address = key.GetAddress().ToString();
        context.Documents().Open<InAppWallet>(address) = {ToHex(key.Secret()), {method}};
    }
    return Json::Object({{"secret", context.Documents().Open<InAppWallet>(address).Secret},
                         {"session", context.Signer().Sign(SessionAudience, address, context.Now(), SessionLifetime)}});
}

/// Trying to sign in with a method that no player has linked leaves such a wallet; it must not block the method.
bool BelongsToAPlayer(const InAppWallet& wallet) {
    return FindBy(wallet.Methods, &LinkedAccount::Type, Credential::TokenType) != nullptr;
}

Json Link(const Context& context, const Json& request) {
    const std::string address = VerifiedSubject(context, SessionAudience, request.At("session").AsString());
    const LinkedAccount method = Verify(context, FromJson<Credential>(request.At("credential")));
    auto& entry = context.Documents().Open<MethodEntry>(KeyOf(method));
    auto& wallet = context.Documents().Open<InAppWallet>(address);
    if (entry.Address != address) {
        const auto* other = context.Documents().Find<InAppWallet>(entry.Address);
        Require(!other || !BelongsToAPlayer(*other), "This sign-in method is already linked to another account");
        entry.Address = address;
        wallet.Methods.push_back(method);
    }
    return ToJson(wallet.Methods);
}

Json LinkedAccounts(const Context& context, const Json& request) {
    const std::string address = VerifiedSubject(context, SessionAudience, request.At("session").AsString());
    return ToJson(context.Documents().Open<InAppWallet>(address).Methods);
}

void Install(Registry& registry) {
    registry.PublicPost("/wallet/v1/codes", SendCode);
    registry.PublicPost("/wallet/v1/login", Login);
    registry.PublicPost("/wallet/v1/link", Link);
    registry.PublicPost("/wallet/v1/linked-accounts", LinkedAccounts);
}

const Feature InAppWallets(Install);

} // namespace
} // namespace Trelk::Sandbox
