/*
 * Shows a profile's name and picture and opens the full profile by UID when its button is clicked.
 */
#include "auth/views/profile/ProfileRenderer.h"

#include "auth/factories/AuthModals.h"
#include "auth/views/profile/AvatarRenderer.h"
#include "ui/utils/SpriteCache.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ProfileRenderer);

void ProfileRenderer::Awake() {
    const Button button = _button ? Button(_button) : GetNode().GetComponent<Button>();
    button.OnClick(Life(), [this] { OpenProfile(); });
}

void ProfileRenderer::Render(const std::shared_ptr<LiteProfileModel>& profile) {
    _profile = profile;
    _nameText.SetPlainText(profile ? profile->FormattedDisplayName() : "");
    const std::string url = profile ? profile->AvatarUrl.Value().value_or(DefaultAvatarUrl) : DefaultAvatarUrl;
    // Stores the new address and compares the old one, so a render that changes just the name does
    // not load the picture again.
    if (std::exchange(_shownUrl, url) != url) {
        _sprites.SetSpriteFromUrl(_avatarImage, url);
    }
}

void ProfileRenderer::OpenProfile() const {
    if (_profile) {
        CreateProfileModal(_modals, _profile->UID.Value());
    }
}

} // namespace Trelk::Core::inline Views
