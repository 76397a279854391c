/*
 * Fills one avatar choice from its model and hands the model back through a callback when clicked.
 */
#include "auth/views/profile/AvailableAvatarView.h"

#include "auth/views/profile/AvatarRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AvailableAvatarView, OnClick);

// Defaulted here, where AvatarRenderer is complete; the header only declares it.
AvailableAvatarView::AvailableAvatarView() = default;

void AvailableAvatarView::InitializeClickable(AvatarModel avatarModel,
                                              std::function<void(const AvatarModel&)> onAvatarSelected) {
    _avatar = std::move(avatarModel);
    _onAvatarSelected = std::move(onAvatarSelected);
    _ensMarker.SetActive(_avatar.IsENS);
    _renderer->Render(_avatar.URL.value_or(""));
}

} // namespace Trelk::Core::inline Views
