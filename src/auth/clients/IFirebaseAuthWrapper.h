#pragma once

#include "auth/models/User.h"
#include "platform/async/Task.h"

namespace Trelk::Core::inline Clients {

/// The game's one way to the authentication service. Operations wait until `Initialize` has finished.
class IFirebaseAuthWrapper : public Owner {
public:
    using Listener = std::function<void(const std::optional<User>&)>;

    virtual Task<> Initialize() = 0;

    /// The listener hears of sign-ins and sign-outs until the subscription or its owner ends, and may hear of one
    /// user many times. When somebody is signed in already, every listener is told so again.
    virtual Subscription OnAuthStateChanged(const LifetimeToken& owner, Listener listener) = 0;

    virtual Task<std::optional<User>> GetCurrentUser() = 0;
    virtual Task<User> CreateUserWithEmailAndPassword(std::string email, std::string password) = 0;
    virtual Task<User> SignInWithEmailAndPassword(std::string email, std::string password) = 0;
    virtual Task<User> SignInAnonymously() = 0;
    virtual Task<User> SignInWithIdentityProvider(IdentityProvider identityProvider) = 0;
    virtual Task<User> SignInWithCustomToken(std::string token) = 0;
    virtual Task<> SignOut() = 0;
    virtual Task<User> LinkWithIdentityProvider(IdentityProvider identityProvider) = 0;

    /// Tells every listener of the current user and returns their ID token, renewed only if it had expired.
    virtual Task<std::string> RefreshIdToken() = 0;
    /// As RefreshIdToken, but the token is renewed whatever its age, since a backend has refused it.
    virtual Task<std::string> RenewIdToken() = 0;
};

} // namespace Trelk::Core::inline Clients
