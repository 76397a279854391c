/*
 * Declares the implementation of the authentication interface that wraps SignInService, and a
 * factory that hides the concrete type behind a shared pointer.
 */
#pragma once

#include "auth/clients/IFirebaseAuthWrapper.h"

namespace Trelk {
class SignInService;
}

namespace Trelk::Core::inline Utils {
class ServiceKitDependencyInitializer;
}

namespace Trelk::Core::inline Clients {

/// Adapts the identity service's client. When the dependency check fails, so does every operation.
class FirebaseAuthWrapper final : public IFirebaseAuthWrapper {
public:
    // Only stores the references. Until `Initialize` has run, the operations wait, and none of
    // them fails for having come too early.
    FirebaseAuthWrapper(SignInService& service, ServiceKitDependencyInitializer& dependencies);

    Task<> Initialize() override;
    Subscription OnAuthStateChanged(const LifetimeToken& owner, Listener listener) override;
    Task<std::optional<User>> GetCurrentUser() override;
    Task<User> CreateUserWithEmailAndPassword(std::string email, std::string password) override;
    Task<User> SignInWithEmailAndPassword(std::string email, std::string password) override;
    Task<User> SignInAnonymously() override;
    Task<User> SignInWithIdentityProvider(IdentityProvider identityProvider) override;
    Task<User> SignInWithCustomToken(std::string token) override;
    Task<> SignOut() override;
    Task<User> LinkWithIdentityProvider(IdentityProvider identityProvider) override;
    Task<std::string> RefreshIdToken() override;
    Task<std::string> RenewIdToken() override;

private:
    // Runs the given sign-in behind the gate and returns the user it leaves. The function is taken
    // by value, so that it lives as long as the coroutine that calls it.
    Task<User> UserAfter(std::function<Task<>()> signIn);
    Task<> AddListenerWhenReady(LifetimeToken listening, Listener listener);
    Task<> AnnounceState();
    Task<> AnnounceRememberedUser();

    // Both are borrowed and have to outlive the wrapper.
    SignInService& _service;
    ServiceKitDependencyInitializer& _dependencies;
    // The gate: completed with a result when the service can be used, or with the exception of the
    // dependency check.
    TaskSource<> _ready;
    // Carries the user with a token, or nullopt when nobody is signed in.
    Event<std::optional<User>> _stateChanged;
};

namespace FirebaseAuthFactory {

std::shared_ptr<IFirebaseAuthWrapper> CreateInstance(SignInService& service,
                                                     ServiceKitDependencyInitializer& dependencies);

}
} // namespace Trelk::Core::inline Clients
