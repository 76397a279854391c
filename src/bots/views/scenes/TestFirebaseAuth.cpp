/*
 * Tries the sign-in service through a screen of three panels. StartUp waits for the dependency
 * check, creates and initializes the wrapper, then listens for changes of the signed-in user. The
 * button methods only start an operation and log; HandleAuthStateChanged alone turns its outcome
 * into a panel. They use the wrapper, so they must not run before StartUp has created it.
 */
#include "bots/views/scenes/TestFirebaseAuth.h"

#include "app/utils/ServiceKitDependencyInitializer.h"
#include "app/utils/Utils.h"
#include "auth/clients/FirebaseAuthWrapper.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(TestFirebaseAuth, ShowSignInWithEmail, ShowSignInMethods, CreateAccountWithEmail, SignInWithEmail,
                  SignInAnonymously, SingInWithGoogle, SingInWithApple, LinkWithGoogle, LinkWithApple, SignOut);

void TestFirebaseAuth::Awake() {
    // Shows a panel at once, because StartUp first has to wait for the dependency check.
    ShowSignInMethods();
    StartUp();
}

Task<> TestFirebaseAuth::StartUp() {
    co_await _dependencies.AwaitForDependencyCheck();
    _auth = FirebaseAuthFactory::CreateInstance(_service, _dependencies);
    co_await _auth->Initialize();
    // Subscribes after initialization, and for the component's lifetime, since the callback uses
    // this object.
    _auth->OnAuthStateChanged(Life(), [this](const std::optional<User>& user) { HandleAuthStateChanged(user); });
}

void TestFirebaseAuth::HandleAuthStateChanged(const std::optional<User>& user) const {
    if (user) {
        Log::Info("Signed in as {} with uid {}", user->Username, user->UID);
        ShowSignedInScreen(*user);
    } else {
        Log::Info("Signed out");
        ShowSignInMethods();
    }
}

// Visits the three panels and activates the one that equals the argument, so showing one hides the
// other two.
void TestFirebaseAuth::ShowOnly(const Node& panel) const {
    for (const Node& each : {Node(_signInWithEmailPanel), Node(_signInMethodsPanel), Node(_signedInPanel)}) {
        each.SetActive(each == panel);
    }
}

void TestFirebaseAuth::ShowSignInWithEmail() const {
    ShowOnly(_signInWithEmailPanel);
}

void TestFirebaseAuth::ShowSignInMethods() const {
    ShowOnly(_signInMethodsPanel);
}

void TestFirebaseAuth::ShowSignedInScreen(const User& user) const {
    ShowOnly(_signedInPanel);
    _userNameText->SetPlainText(user.Username);
    _uidText->SetPlainText(user.UID);
    _emailText->SetPlainText(user.Email);
    _isAnonymousText->SetPlainText(user.IsAnonymous ? "True" : "False");
    // Linking is offered to anonymous users alone, who have no identity provider attached yet.
    _linkAccountSection->SetActive(user.IsAnonymous);
}

Task<> TestFirebaseAuth::CreateAccountWithEmail() {
    // Reads both fields at the moment of the call. The panel does not change here but when the
    // wrapper reports a user.
    co_await LogExceptionIfFaulted(
        _auth->CreateUserWithEmailAndPassword(_emailInput->GetText(), _passwordInput->GetText()));
    Log::Info("Created account with email");
}

Task<> TestFirebaseAuth::SignInWithEmail() {
    co_await LogExceptionIfFaulted(
        _auth->SignInWithEmailAndPassword(_emailInput->GetText(), _passwordInput->GetText()));
    Log::Info("Signed with e-mail");
}

Task<> TestFirebaseAuth::SignInAnonymously() {
    // The user reported after this is shown with the section for linking an account.
    co_await LogExceptionIfFaulted(_auth->SignInAnonymously());
    Log::Info("Signed in anonymously");
}

Task<> TestFirebaseAuth::SingInWithGoogle() {
    co_await LogExceptionIfFaulted(_auth->SignInWithIdentityProvider(IdentityProvider::Google));
}

Task<> TestFirebaseAuth::SingInWithApple() {
    co_await LogExceptionIfFaulted(_auth->SignInWithIdentityProvider(IdentityProvider::Apple));
}

// Attaches a provider to the current user, where the sign-in methods above ask for a user.
Task<> TestFirebaseAuth::LinkWithGoogle() {
    co_await LogExceptionIfFaulted(_auth->LinkWithIdentityProvider(IdentityProvider::Google));
}

Task<> TestFirebaseAuth::LinkWithApple() {
    co_await LogExceptionIfFaulted(_auth->LinkWithIdentityProvider(IdentityProvider::Apple));
}

Task<> TestFirebaseAuth::SignOut() {
    // The return to the list of methods comes from the state callback, which then gets no user.
    co_await _auth->SignOut();
}

} // namespace Trelk::Core::inline Views
