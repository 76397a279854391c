#pragma once

#include "auth/models/User.h"
#include "platform/reactive/ObservableList.h"
#include "platform/reactive/Property.h"
#include "platform/wallet/AuthProvider.h"

namespace Trelk {
class Preferences;
}

namespace Trelk::Core::inline Models {

/// Who is signed in. It starts from the last run's user, before the authentication service has answered.
class AuthUserModel : public Owner {
public:
    static constexpr auto UID_KEY = "Trelk.LastUsedUID";
    static constexpr auto USED_AUTH_PROVIDER_KEY = "Trelk.usedAuthProvider";
    static constexpr auto USED_EMAIL_KEY = "Trelk.usedEmail";

    explicit AuthUserModel(Preferences& preferences);

    void UpdateFrom(const std::optional<User>& user);
    void Reset();
    void SetUsedAuthProvider(Wallets::AuthProvider provider);
    void SetEmail(const std::string& email);
    void Save();

    /// Empty while nobody is signed in.
    Property<std::string> UID;
    Property<bool> IsAnonymous;
    ObservableList<std::string> ProviderIds;
    Property<Wallets::AuthProvider> UsedAuthProvider;
    Property<std::string> UsedEmail;

private:
    Preferences& _preferences;
};

} // namespace Trelk::Core::inline Models
