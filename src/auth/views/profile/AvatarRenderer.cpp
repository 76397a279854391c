/*
 * Chooses between a given address and the default picture, then leaves the loading to
 * URLImageRenderer.
 */
#include "auth/views/profile/AvatarRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AvatarRenderer);

void AvatarRenderer::Render(const std::string& avatarUrl) {
    URLImageRenderer::Render(avatarUrl.empty() ? DefaultAvatarUrl : avatarUrl);
}

void AvatarRenderer::Render(const std::shared_ptr<AvatarModel>& avatarModel) {
    // Null model and missing address both become empty.
    Render(avatarModel ? avatarModel->URL.value_or("") : "");
}

} // namespace Trelk::Core::inline Views
