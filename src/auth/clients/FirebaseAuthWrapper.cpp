/*
 * Puts a gate in front of the sign-in service. `Initialize` settles `_ready` once the dependency
 * check has ended, and the operations await it before they touch the service. The sign-ins that
 * work by email, custom token or as a guest run through `UserAfter`, and changes that the service
 * reports run through `AnnounceState`. Both get their user from `GetCurrentUser`, which joins the
 * service's user with an ID token. Listeners are reached through `_stateChanged`.
 */
#include "auth/clients/FirebaseAuthWrapper.h"

#include "app/utils/ServiceKitDependencyInitializer.h"
#include "platform/signin/SignInService.h"

namespace Trelk::Core::inline Clients {

FirebaseAuthWrapper::FirebaseAuthWrapper(SignInService& service, ServiceKitDependencyInitializer& dependencies)
    : _service(service), _dependencies(dependencies) {}

Task<> FirebaseAuthWrapper::Initialize() {
    try {
        co_await _dependencies.AwaitForDependencyCheck();
    } catch (const std::exception&) {
        _ready.SetException(std::current_exception());
    }
    // After a failed check nothing is subscribed. After an earlier successful call nothing is
    // subscribed again, or each change would be announced twice.
    if (!_ready.IsCompleted()) {
        // Subscribed before the gate opens, so that a sign-in waiting at it cannot change the
        // state unheard.
        _service.StateChanged.Subscribe(Life(), [this] { AnnounceState(); });
        _ready.SetResult();
    }
    // Rethrows the stored failure, so the caller of Initialize gets the same error as the
    // operations behind the gate.
    co_await _ready.GetTask();
}

// The listener joins once the service is ready; one whose subscription ends before that never joins.
Subscription FirebaseAuthWrapper::OnAuthStateChanged(const LifetimeToken& owner, Listener listener) {
    // One tie serves both ends: the owner holds it and so does the returned subscription, and
    // either can end it while the listener is still waiting to join.
    const auto listening = std::make_shared<Detail::Tie>();
    owner.Attach(listening);
    AddListenerWhenReady(LifetimeToken(listening), std::move(listener));
    return Subscription(listening);
}

Task<> FirebaseAuthWrapper::AddListenerWhenReady(LifetimeToken listening, Listener listener) {
    co_await _ready.GetTask();
    // The owner may have gone during the wait, and the listener may refer to it.
    if (listening.IsAlive()) {
        // Joins before the announcement, or the new listener would miss the user it is made for.
        _stateChanged.Subscribe(listening, std::move(listener));
        co_await AnnounceRememberedUser();
    }
}

// Nullopt stands for two cases alike: nobody is signed in, or there is a user but no token could
// be had.
Task<std::optional<User>> FirebaseAuthWrapper::GetCurrentUser() {
    co_await _ready.GetTask();
    // Nobody signed in: no token is asked for.
    const std::optional<SignedInUser> user = _service.CurrentUser();
    if (!user) {
        co_return std::nullopt;
    }
    // A renewal that the service refuses signs the user out, and leaves no token.
    const std::optional<std::string> token = co_await _service.GetIdToken();
    if (!token) {
        co_return std::nullopt;
    }
    co_return User({user->Uid, user->Email, user->DisplayName, *token, user->IsAnonymous, user->ProviderIds});
}

Task<User> FirebaseAuthWrapper::CreateUserWithEmailAndPassword(std::string email, std::string password) {
    // The strings are captured by copy, since the lambda runs after this method has returned its
    // task.
    return UserAfter([=, this] { return _service.CreateUser(email, password); });
}

Task<User> FirebaseAuthWrapper::SignInWithEmailAndPassword(std::string email, std::string password) {
    return UserAfter([=, this] { return _service.SignInWithPassword(email, password); });
}

Task<User> FirebaseAuthWrapper::SignInAnonymously() {
    return UserAfter([this] { return _service.SignInAnonymously(); });
}

Task<User> FirebaseAuthWrapper::SignInWithIdentityProvider(IdentityProvider identityProvider) {
    co_await _ready.GetTask();
    throw std::logic_error(fmt::format("Sign in is not implemented for provider: {}", identityProvider));
}

Task<User> FirebaseAuthWrapper::SignInWithCustomToken(std::string token) {
    return UserAfter([=, this] { return _service.SignInWithCustomToken(token); });
}

Task<> FirebaseAuthWrapper::SignOut() {
    co_await _ready.GetTask();
    // Nothing is announced here; listeners hear of it through the service's `StateChanged`.
    _service.SignOut();
}

Task<User> FirebaseAuthWrapper::LinkWithIdentityProvider(IdentityProvider) {
    co_await _ready.GetTask();
    throw std::logic_error("Linking is not implemented in the editor yet");
}

Task<std::string> FirebaseAuthWrapper::RefreshIdToken() {
    const std::optional<User> user = co_await GetCurrentUser();
    // Raised before the user is required, so that listeners also hear of a session that turns out
    // to be gone, when the caller gets only an error.
    _stateChanged.Raise(user);
    co_return RequireUser(user).AccessToken;
}

Task<std::string> FirebaseAuthWrapper::RenewIdToken() {
    co_await _ready.GetTask();
    // The renewed token is not taken from here: RefreshIdToken reads it again, together with the
    // user, and announces both.
    co_await _service.GetIdToken(true);
    co_return co_await RefreshIdToken();
}

Task<User> FirebaseAuthWrapper::UserAfter(std::function<Task<>()> signIn) {
    co_await _ready.GetTask();
    co_await signIn();
    co_return RequireUser(co_await GetCurrentUser());
}

Task<> FirebaseAuthWrapper::AnnounceState() {
    _stateChanged.Raise(co_await GetCurrentUser());
}

Task<> FirebaseAuthWrapper::AnnounceRememberedUser() {
    // Having no user is not announced. AuthController would take it for a sign-out and delete the
    // local account and the preferences.
    if (const std::optional<User> user = co_await GetCurrentUser()) {
        _stateChanged.Raise(user);
    }
}

std::shared_ptr<IFirebaseAuthWrapper>
FirebaseAuthFactory::CreateInstance(SignInService& service, ServiceKitDependencyInitializer& dependencies) {
    return std::make_shared<FirebaseAuthWrapper>(service, dependencies);
}

} // namespace Trelk::Core::inline Clients
