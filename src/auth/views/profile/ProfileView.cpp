/*
 * Renders a profile again whenever one of four watched values changes.
 */
#include "auth/views/profile/ProfileView.h"

#include "auth/views/profile/ProfileRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ProfileView);

void ProfileView::Initialize(const std::shared_ptr<LiteProfileModel>& profile) {
    // Ends the watch on the previous profile, whose changes would otherwise still cause renders.
    _following.Reset();
    _profile = profile;
    const auto render = [this, renderer = GetNode().Require<ProfileRenderer>()] { renderer->Render(_profile); };
    if (profile) {
        Watch(_following, render, profile->UID, profile->WalletAddress, profile->DisplayName, profile->AvatarUrl);
    } else {
        render();
    }
}

} // namespace Trelk::Core::inline Views
