/*
 * Holds the signed-in user's state in observable properties and mirrors the UID, provider and
 * email into Preferences, from which the constructor loads them on the next run.
 */
#include "auth/models/AuthUserModel.h"

#include "platform/storage/Preferences.h"
#include "platform/text/Enum.h"

namespace Trelk::Core::inline Models {

// A stored provider name that is missing or matches no enum value becomes Default.
AuthUserModel::AuthUserModel(Preferences& preferences)
    : UID(preferences.GetString(UID_KEY)),
      UsedAuthProvider(TryParseEnum<Wallets::AuthProvider>(preferences.GetString(USED_AUTH_PROVIDER_KEY))
                           .value_or(Wallets::AuthProvider::Default)),
      UsedEmail(preferences.GetString(USED_EMAIL_KEY)),
      _preferences(preferences) {
    // Subscribed after the UID is loaded. Later changes are written through, including the empty
    // UID from Reset.
    UID.Changed().Subscribe(Life(), [this](const std::string& uid) { _preferences.SetString(UID_KEY, uid); });
}

void AuthUserModel::UpdateFrom(const std::optional<User>& user) {
    if (!user) {
        Reset();
        return;
    }
    UID.Set(user->UID);
    IsAnonymous.Set(user->IsAnonymous);
    ProviderIds.Clear();
    for (const std::string& id : user->ProviderIds) {
        ProviderIds.Add(id);
    }
}

// The used provider and email stay, so they are still known after a sign-out.
void AuthUserModel::Reset() {
    UID.Set({});
    IsAnonymous.Set(true);
    ProviderIds.Clear();
}

void AuthUserModel::SetUsedAuthProvider(Wallets::AuthProvider provider) {
    UsedAuthProvider.Set(provider);
    _preferences.SetString(USED_AUTH_PROVIDER_KEY, EnumName(provider));
}

void AuthUserModel::SetEmail(const std::string& email) {
    UsedEmail.Set(email);
    _preferences.SetString(USED_EMAIL_KEY, email);
}

void AuthUserModel::Save() {
    SetUsedAuthProvider(UsedAuthProvider.Value());
    SetEmail(UsedEmail.Value());
    _preferences.SetString(UID_KEY, UID.Value());
}

} // namespace Trelk::Core::inline Models
