#include "platform/signin/SignInService.h"

#include "platform/log/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/text/Encoding.h"
#include "platform/text/Strings.h"
#include "platform/text/Url.h"
#include "platform/time/Clock.h"

namespace Trelk {
namespace {

constexpr std::chrono::minutes RenewalMargin(5);

/// A text that every good answer of the service has. Without it the answer is damaged: kept, it would take the place
/// of the session, and the service would refuse the next renewal and so end the session.
std::string ReadRequired(const Json& answer, const char* name) {
    const Json& value = answer[name];
    if (!value.IsString() || value.AsString().empty()) {
        throw SignInException(fmt::format("The identity service sent no {}", name), false);
    }
    return value.AsString();
}

SignedInUser ReadUser(const Json& record, bool isAnonymous) {
    SignedInUser user{.Uid = ReadRequired(record, "localId"),
                      .Email = FromJson<std::string>(record["email"]),
                      .DisplayName = FromJson<std::string>(record["displayName"]),
                      .IsAnonymous = isAnonymous};
    for (const Json& provider : FromJson<std::vector<Json>>(record["providerUserInfo"])) {
        user.ProviderIds.push_back(provider.At("providerId").AsString());
    }
    return user;
}

/// The user that an id token names, when the token can be read.
std::optional<std::string> SubjectOf(const std::string& idToken) {
    const std::vector<std::string> parts = Split(idToken, ".");
    const std::optional<Bytes> payload = parts.size() == 3 ? TryParseBase64(parts[1]) : std::nullopt;
    const std::optional<Json> claims = payload ? Json::TryParse(AsText(*payload)) : std::nullopt;
    const Json* subject = claims ? claims->Find("sub") : nullptr;
    return subject && subject->IsString() ? std::optional(subject->AsString()) : std::nullopt;
}

Json PasswordRequest(const std::string& email, const std::string& password) {
    return Json::Object({{"email", email}, {"password", password}});
}

} // namespace

SignInService::SignInService(IHttpClient& http, const SignInConfiguration& configuration)
    : _http(http), _configuration(configuration), _sessionPath(DataPath("session.json")) {
    Restore();
}

std::optional<SignedInUser> SignInService::CurrentUser() const {
    return _session ? std::optional(_session->User) : std::nullopt;
}

Task<> SignInService::SignInAnonymously() {
    return _session && _session->User.IsAnonymous ? Task<>() : SignIn("signUp", Json::Object(), true);
}

Task<> SignInService::CreateUser(const std::string& email, const std::string& password) {
    return SignIn("signUp", PasswordRequest(email, password), false);
}

Task<> SignInService::SignInWithPassword(const std::string& email, const std::string& password) {
    return SignIn("signInWithPassword", PasswordRequest(email, password), false);
}

Task<> SignInService::SignInWithCustomToken(std::string token) {
    return SignIn("signInWithCustomToken", Json::Object({{"token", token}}), false);
}

void SignInService::SignOut() {
    if (_session) {
        Files::Delete(_sessionPath);
        _session.reset();
        StateChanged.Raise();
    }
}

Task<std::optional<std::string>> SignInService::GetIdToken(bool forceRenewal) {
    if (_session && (forceRenewal || Clock::UtcNow() >= _renewAt)) {
        if (_renewal.IsCompleted()) {
            _renewal = Renew();
        }
        co_await Task<>(_renewal);
    }
    co_return _session ? std::optional(_session->IdToken) : std::nullopt;
}

Task<> SignInService::SignIn(std::string operation, Json request, bool isAnonymous) {
    request["returnSecureToken"] = true;
    const Json tokens = co_await Call(operation, request);
    const std::string idToken = ReadRequired(tokens, "idToken");
    const Json found = co_await Call("lookup", Json::Object({{"idToken", idToken}}));
    Keep({ReadUser(found.At("users").At(0), isAnonymous), idToken, ReadRequired(tokens, "refreshToken")},
         tokens.At("expiresIn").AsInt());
    StateChanged.Raise();
}

Task<> SignInService::Renew() {
    const Session renewed = _session.value();
    const Task<Json> answer =
        Send({.Url = _configuration.TokenUrl,
              .Method = "POST",
              .Headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
              .Body = BuildQuery({{"grant_type", "refresh_token"}, {"refresh_token", renewed.RefreshToken}})});
    co_await WhenDone(answer);
    const bool isStillCurrent = _session && _session->RefreshToken == renewed.RefreshToken;
    try {
        if (const Json tokens = answer.Result(); isStillCurrent) {
            Keep({renewed.User, ReadRequired(tokens, "id_token"), ReadRequired(tokens, "refresh_token")},
                 tokens.At("expires_in").AsInt());
        }
    } catch (const SignInException& error) {
        Log::Warning("[SignIn] The session could not be renewed: {}", error.what());
        if (error.IsRefusal && isStillCurrent) {
            SignOut();
        }
    } catch (const JsonException& error) {
        // The session stays as it was, and the next request for a token tries again.
        Log::Warning("[SignIn] The session could not be renewed: {}", error.what());
    }
}

Task<Json> SignInService::Call(const std::string& operation, const Json& request) {
    return Send(HttpRequest::PostJson(_configuration.AccountsUrl + ":" + operation, request.ToString()));
}

Task<Json> SignInService::Send(HttpRequest request) {
    request.Url += "?key=" + EscapeUrl(_configuration.ApiKey);
    const HttpResponse response = co_await _http.Send(request, Life());
    const Json answer = Json::TryParse(response.Body).value_or(Json());
    if (response.IsSuccess() && answer.IsObject()) {
        co_return answer;
    }
    // Only the service's own verdict ends a session, never an error page of something on the way to it.
    const Json& verdict = answer["error"]["message"];
    const bool isRefusal = response.Status == 400 && verdict.IsString();
    throw SignInException(isRefusal ? verdict.AsString() : "The identity service did not answer. " + response.Error,
                          isRefusal);
}

void SignInService::Keep(Session session, int secondsValid) {
    Files::Write(_sessionPath, ToJson(session).ToString(), Files::Access::OwnerOnly);
    _session = std::move(session);
    _renewAt = Clock::UtcNow().AddSeconds(secondsValid) - RenewalMargin;
}

void SignInService::Restore() {
    const auto saved = Files::TryRead(_sessionPath);
    if (!saved) {
        return;
    }
    try {
        _session = ReadStoredSession(*saved);
    } catch (const std::runtime_error& error) {
        Log::Warning("[SignIn] The stored session is damaged ({}); it is kept as {}", error.what(),
                     Files::KeepAside(_sessionPath));
    }
}

SignInService::Session SignInService::ReadStoredSession(const std::string& text) {
    const Json stored = Json::Parse(text);
    // The game writes its tokens as texts; anything else there is damage, and a session that cannot be renewed
    // would be refused and deleted in place of being kept aside.
    ReadRequired(stored, "idToken");
    ReadRequired(stored, "refreshToken");
    Session session = FromJson<Session>(stored);
    // A session that names nobody would be taken for no session, and a new guest would take the place of the
    // player; one that names another user than its token would show one player's town as another's.
    if (session.User.Uid.empty()) {
        throw JsonException("The session names no user");
    }
    if (const auto subject = SubjectOf(session.IdToken); subject && *subject != session.User.Uid) {
        throw JsonException("The session's user is not the one that its token names");
    }
    return session;
}

} // namespace Trelk
