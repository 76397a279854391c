/*
 * Declares a screen for trying account operations by hand, one coroutine for each. Awake starts
 * the asynchronous set-up, the operations go to the shared wrapper, and its state callback chooses
 * which panel is visible.
 */
#pragma once

#include "auth/models/User.h"
#include "platform/engine/Component.h"

namespace Trelk {
// Forward declarations suffice here, as these types are held by reference or shared pointer.
class SignInService;
}

namespace Trelk::Core::inline Utils {
class ServiceKitDependencyInitializer;
}

namespace Trelk::Core::inline Clients {
class IFirebaseAuthWrapper;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Views {

/// A small sign-in screen over the game's own authentication wrapper, for trying the service alone.
class TestFirebaseAuth : public Component {
public:
    // Keeps references, so both services must outlive the component.
    TestFirebaseAuth(SignInService& service, ServiceKitDependencyInitializer& dependencies)
        : _service(service), _dependencies(dependencies) {}

    void ShowSignInWithEmail() const;
    void ShowSignInMethods() const;
    void ShowSignedInScreen(const User& user) const;

    Task<> CreateAccountWithEmail();
    Task<> SignInWithEmail();
    Task<> SignInAnonymously();
    Task<> SingInWithGoogle();
    Task<> SingInWithApple();
    Task<> LinkWithGoogle();
    Task<> LinkWithApple();
    Task<> SignOut();

private:
    void Awake() override;
    Task<> StartUp();
    void HandleAuthStateChanged(const std::optional<User>& user) const;
    // Takes one of the three panels; any other node would leave them all hidden.
    void ShowOnly(const Node& panel) const;

    SignInService& _service;
    ServiceKitDependencyInitializer& _dependencies;
    // Empty until StartUp has passed the dependency check; the account operations dereference it
    // without a test.
    std::shared_ptr<IFirebaseAuthWrapper> _auth;

    // Shared by account creation and e-mail sign-in.
    Child<InputField> _emailInput{this, "emailInput"};
    Child<InputField> _passwordInput{this, "passwordInput"};
    Child<> _signInWithEmailPanel{this, "signInWithEmailPanel"};
    Child<> _signInMethodsPanel{this, "signInMethodsPanel"};
    Child<> _signedInPanel{this, "signedInPanel"};
    // Visible for anonymous users only.
    Child<> _linkAccountSection{this, "linkAccountSection"};
    Child<Text> _userNameText{this, "userNameText"};
    Child<Text> _uidText{this, "uidText"};
    Child<Text> _emailText{this, "emailText"};
    Child<Text> _isAnonymousText{this, "isAnonymousText"};
};

} // namespace Trelk::Core::inline Views
