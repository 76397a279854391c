#pragma once

#include "auth/models/AvatarModel.h"
#include "ui/views/URLImageRenderer.h"

namespace Trelk::Core::inline Views {

/// The picture of whoever has chosen none. As an address, it replaces a download that is still under way.
inline constexpr auto DefaultAvatarUrl = "builtin://avatars/default";

/// A player's picture.
class AvatarRenderer : public URLImageRenderer, public IRenderer<std::shared_ptr<AvatarModel>> {
public:
    /// An empty address shows the default picture.
    void Render(const std::string& avatarUrl) override;
    void Render(const std::shared_ptr<AvatarModel>& avatarModel) override;
};

} // namespace Trelk::Core::inline Views
