#pragma once

#include "platform/async/Task.h"
#include "platform/json/Records.h"
#include "platform/signin/SignInConfiguration.h"

namespace Trelk {

class IHttpClient;
struct HttpRequest;

/// The identity service said no, or could not be asked.
class SignInException : public std::runtime_error {
public:
    SignInException(const std::string& reason, bool isRefusal) : std::runtime_error(reason), IsRefusal(isRefusal) {}

    bool IsRefusal;
};

struct SignedInUser {
    std::string Uid;
    std::string Email;
    std::string DisplayName;
    bool IsAnonymous = false;
    std::vector<std::string> ProviderIds;
};
BOOST_DESCRIBE_STRUCT(SignedInUser, (), (Uid, Email, DisplayName, IsAnonymous, ProviderIds))

/// A client of an identity service's REST interface. Its session is kept across runs in an owner-only file.
class SignInService : public Owner {
public:
    SignInService(IHttpClient& http, const SignInConfiguration& configuration);

    /// Raised after a sign-in and after a sign-out; never for the session found at start, nor between two users.
    Event<> StateChanged;

    bool IsConfigured() const { return !_configuration.AccountsUrl.empty() && !_configuration.TokenUrl.empty(); }
    std::optional<SignedInUser> CurrentUser() const;

    /// A guest who is signed in already stays.
    Task<> SignInAnonymously();
    Task<> CreateUser(const std::string& email, const std::string& password);
    Task<> SignInWithPassword(const std::string& email, const std::string& password);
    Task<> SignInWithCustomToken(std::string token);
    void SignOut();

    /// The current user's ID token, renewed first when it is about to expire, or whatever its age when forced: for
    /// a token that a backend has refused. A refused renewal signs the user out, which gives no token; while the
    /// service cannot be reached, the old token is all there is.
    Task<std::optional<std::string>> GetIdToken(bool forceRenewal = false);

private:
    struct Session {
        SignedInUser User;
        std::string IdToken;
        std::string RefreshToken;

        BOOST_DESCRIBE_CLASS(Session, (), (User, IdToken, RefreshToken), (), ())
    };

    /// Raises when the text is damaged.
    static Session ReadStoredSession(const std::string& text);
    Task<> SignIn(std::string operation, Json request, bool isAnonymous);
    Task<> Renew();
    Task<Json> Call(const std::string& operation, const Json& request);
    Task<Json> Send(HttpRequest request);
    void Keep(Session session, int secondsValid);
    void Restore();

    IHttpClient& _http;
    SignInConfiguration _configuration;
    std::string _sessionPath;
    std::optional<Session> _session;
    /// Long past for a restored session, which the service may have ended since.
    DateTime _renewAt;
    Task<> _renewal;
};

} // namespace Trelk
