#include "sandbox/identity/IdentityService.h"

#include "platform/crypto/Hashing.h"
#include "platform/text/Regex.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Quota.h"

namespace Trelk::Sandbox {
namespace {

constexpr auto CustomAudience = "custom-token";
constexpr auto RefreshAudience = "refresh-token";
constexpr TimeSpan CustomTokenLifetime = 5min;
/// Long, so that moving the clock to try out an event does not end every session.
constexpr TimeSpan IdTokenLifetime = std::chrono::days(90);
constexpr TimeSpan RefreshTokenLifetime = std::chrono::years(20);
constexpr std::size_t UidLength = 28;
constexpr int ShortestPassword = 6;
/// Password attempts for one address before it is locked for a while. A right one starts the count again.
constexpr int MaxPasswordAttempts = 5;
constexpr TimeSpan PasswordLockout = 5min;
constexpr auto PasswordsMatch = "match";
/// Password sign-ups in a minute. Each takes a place of the hashing pool, and none of them may crowd out sign-ins.
constexpr std::size_t SignUpsPerMinute = 20;
/// Guests made in a minute. Each may become a player with a spot on the shared world map.
constexpr std::size_t GuestsPerMinute = 30;

/// Kept under the e-mail address in small letters.
struct PasswordLogin {
    static constexpr auto Collection = "passwordLogins";

    std::string Uid;
    std::string PasswordHash;
};
BOOST_DESCRIBE_STRUCT(PasswordLogin, (), (Uid, PasswordHash))

/// Password attempts since the last one that was right, kept under an address that has a password.
struct PasswordAttempts {
    static constexpr auto Collection = "passwordAttempts";

    int Unconfirmed = 0;
    DateTime LockedUntil;
};
BOOST_DESCRIBE_STRUCT(PasswordAttempts, (), (Unconfirmed, LockedUntil))

/// Only users with a password have one.
struct Mailbox {
    static constexpr auto Collection = "mailboxes";

    std::string Email;
};
BOOST_DESCRIBE_STRUCT(Mailbox, (), (Email))

/// What the requests of the service may carry.
struct IdentityRequest {
    std::optional<std::string> Email;
    std::string Password;
    std::string Token;
    std::string IdToken;
};
BOOST_DESCRIBE_STRUCT(IdentityRequest, (), (Email, Password, Token, IdToken))

std::string SubjectOf(const Context& context, const char* audience, const std::string& token, const char* refusal) {
    const auto claims = context.Signer().Verify(audience, token, context.Now());
    Require(claims.has_value(), "{}", refusal);
    return claims->At("sub").AsString();
}

Json Session(const Context& context, const std::string& uid) {
    return Json::Object({
        {"localId", uid},
        {"idToken", context.Signer().Sign(Tokens::IdAudience, uid, context.Now(), IdTokenLifetime)},
        {"refreshToken", context.Signer().Sign(RefreshAudience, uid, context.Now(), RefreshTokenLifetime)},
        {"expiresIn", std::to_string(IdTokenLifetime.Ticks() / TimeSpan::TicksPerSecond)},
    });
}

/// The service's own form of error.
HttpResponse ErrorAnswer(const std::string& message, int status) {
    return JsonResponse(Json::Object({{"error", Json::Object({{"code", status}, {"message", message}})}}), status);
}

/// What a password sign-up or sign-in gets when too many passwords are being hashed: the client may try again.
HttpResponse Busy() {
    return ErrorAnswer("TRY_AGAIN_LATER", 503);
}

/// Nothing is left to undo: each operation checks before it changes.
template <class Operation>
auto Answer(Operation operation)
    -> std::conditional_t<std::same_as<decltype(operation()), Json>, HttpResponse, decltype(operation())> {
    try {
        if constexpr (std::same_as<decltype(operation()), Json>) {
            return JsonResponse(operation());
        } else {
            return operation();
        }
    } catch (const Refusal& refusal) {
        return ErrorAnswer(refusal.what(), 400);
    }
}

void RequireEmailIsFree(const Context& context, const std::string& email) {
    Require(context.Documents().Find<PasswordLogin>(email) == nullptr, "EMAIL_EXISTS");
}

RouteAnswer SignUp(const Context& context, const IdentityRequest& request) {
    if (!request.Email) {
        Require(WithinQuota(context, "guestSignUps", GuestsPerMinute, 1min), "TOO_MANY_ATTEMPTS_TRY_LATER");
        return JsonResponse(Session(context, Crypto::RandomText(UidLength)));
    }
    Require(WithinQuota(context, "passwordSignUps", SignUpsPerMinute, 1min), "TOO_MANY_ATTEMPTS_TRY_LATER");
    const std::string email = ToLower(*request.Email);
    Require(IsEmailAddress(email), "INVALID_EMAIL");
    Require(Utf16Length(request.Password) >= ShortestPassword, "WEAK_PASSWORD");
    RequireEmailIsFree(context, email);
    const auto finish = [email](const Context& context, const std::string& hash) {
        return Answer([&] {
            // Another sign-up may have taken the address while this one's password was hashed.
            RequireEmailIsFree(context, email);
            const std::string uid = Crypto::RandomText(UidLength);
            context.Documents().Open<PasswordLogin>(email) = {uid, hash};
            context.As(uid).Own<Mailbox>().Email = email;
            return Session(context, uid);
        });
    };
    return SlowAnswer{.Work = [password = request.Password] { return Crypto::HashPassword(password); },
                      .Finish = finish,
                      .Busy = Busy(),
                      .KeepFree = 1};
}

/// Counts an attempt before its password is checked, so that attempts made at once cannot pass the limit.
void CountPasswordAttempt(const Context& context, const std::string& email) {
    auto& attempts = context.Documents().Open<PasswordAttempts>(email);
    Require(attempts.LockedUntil <= context.Now(), "TOO_MANY_ATTEMPTS_TRY_LATER");
    if (++attempts.Unconfirmed >= MaxPasswordAttempts) {
        attempts = {0, context.Now() + PasswordLockout};
    }
}

RouteAnswer SignInWithPassword(const Context& context, const IdentityRequest& request) {
    const std::string email = ToLower(request.Email.value_or(""));
    const auto* login = context.Documents().Find<PasswordLogin>(email);
    Require(login != nullptr, "INVALID_LOGIN_CREDENTIALS");
    CountPasswordAttempt(context, email);
    const auto finish = [email, hash = login->PasswordHash](const Context& context, const std::string& verdict) {
        return Answer([&] {
            const auto* login = context.Documents().Find<PasswordLogin>(email);
            Require(verdict == PasswordsMatch && login && login->PasswordHash == hash, "INVALID_LOGIN_CREDENTIALS");
            context.Documents().Erase<PasswordAttempts>(email);
            return Session(context, login->Uid);
        });
    };
    const auto verify = [password = request.Password, hash = login->PasswordHash] {
        return std::string(Crypto::VerifyPassword(password, hash) ? PasswordsMatch : "");
    };
    return SlowAnswer{verify, finish, Busy()};
}

RouteAnswer SignInWithCustomToken(const Context& context, const IdentityRequest& request) {
    return JsonResponse(Session(context, SubjectOf(context, CustomAudience, request.Token, "INVALID_CUSTOM_TOKEN")));
}

RouteAnswer Lookup(const Context& context, const IdentityRequest& request) {
    const std::string uid = SubjectOf(context, Tokens::IdAudience, request.IdToken, "INVALID_ID_TOKEN");
    Json user = Json::Object({{"localId", uid}});
    if (const auto* mailbox = context.Documents().Find<Mailbox>(uid)) {
        user["email"] = mailbox->Email;
        user["providerUserInfo"].Add(Json::Object({{"providerId", "password"}}));
    }
    return JsonResponse(Json::Object({{"users", Json::Array({user})}}));
}

Json Refresh(const Context& context, TextMap form) {
    Require(form["grant_type"] == "refresh_token", "INVALID_GRANT_TYPE");
    const Json session =
        Session(context, SubjectOf(context, RefreshAudience, form["refresh_token"], "INVALID_REFRESH_TOKEN"));
    return Json::Object({{"user_id", session["localId"]},
                         {"id_token", session["idToken"]},
                         {"refresh_token", session["refreshToken"]},
                         {"expires_in", session["expiresIn"]}});
}

void Install(Registry& registry) {
    for (const auto& [name, operation] : {std::pair{"signUp", &SignUp},
                                          {"signInWithPassword", &SignInWithPassword},
                                          {"signInWithCustomToken", &SignInWithCustomToken},
                                          {"lookup", &Lookup}}) {
        const auto handle = [operation](const Context& context, const HttpRequest& request) {
            return Answer([&] { return operation(context, ParseJson<IdentityRequest>(request.Body)); });
        };
        registry.Route("POST", fmt::format("/identity/v1/accounts:{}", name), handle, Access::Public);
    }
    const auto refresh = [](const Context& context, const HttpRequest& request) {
        return Answer([&] { return Refresh(context, ParseForm(request.Body)); });
    };
    registry.Route("POST", "/identity/v1/token", refresh, Access::Public);
}

const Feature Identity(Install);

} // namespace

bool IsEmailAddress(std::string_view text) {
    static const Regex pattern(R"(\A[^@\s]{1,64}@[^@\s]{1,180}\.[^@\s.]{2,63}\z)");
    return pattern.IsMatch(text);
}

std::string IssueCustomToken(const Context& context, const std::string& uid) {
    return context.Signer().Sign(CustomAudience, uid, context.Now(), CustomTokenLifetime);
}

} // namespace Trelk::Sandbox
