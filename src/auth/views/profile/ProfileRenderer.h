#pragma once

#include "auth/models/LiteProfileModel.h"
#include "platform/engine/Component.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Utils {
class SpriteCache;
}

namespace Trelk::Core::inline Views {

/// A player's picture and name. A tap on its button, or on its own node if that is one, opens their profile.
class ProfileRenderer : public Component, public IRenderer<std::shared_ptr<LiteProfileModel>> {
public:
    ProfileRenderer(ModalFactory& modals, SpriteCache& sprites) : _modals(modals), _sprites(sprites) {}

    /// No profile shows as a nameless one that cannot be opened.
    void Render(const std::shared_ptr<LiteProfileModel>& profile) override;

private:
    void Awake() override;
    void OpenProfile() const;

    ModalFactory& _modals;
    SpriteCache& _sprites;
    Child<Image> _avatarImage{this, "avatarImage"};
    OptionalChild<Text> _nameText{this, "nameText"};
    OptionalChild<Button> _button{this, "button"};
    std::shared_ptr<LiteProfileModel> _profile;
    std::string _shownUrl;
};

} // namespace Trelk::Core::inline Views
