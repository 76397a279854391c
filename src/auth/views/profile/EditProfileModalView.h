/*
 * Declares the profile editor, which holds unsaved choices beside a reference to the live profile.
 * The constructor just takes the services; Initialize must follow to fill the form. The apply
 * button has a disabled twin, and one of the two is shown depending on whether there is a reason
 * against the name.
 */
#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IMessageView.h"

namespace Trelk::Core::inline Clients {
class ProfileClient;
}

namespace Trelk::Core::inline Factories {
class AvatarFactory;
}

namespace Trelk::Core::inline Models {
class LiteProfileModel;
}

namespace Trelk::Core::inline Views {

class AvailableAvatarView;
class AvatarRenderer;

/// Lets the player choose a picture and a name, which the backend checks as it is typed.
class EditProfileModalView : public Component, public IMessageView {
public:
    EditProfileModalView(LiteProfileModel& profile, ProfileClient& client, AvatarFactory& avatars);

    void Initialize(std::function<void()> onClosed);
    Task<> ApplyChanges();
    void Close() override;

private:
    Task<> LoadAvatars();
    void Select(std::optional<std::string> avatarUrl);
    void OnNameChanged(const std::string& name);
    Task<bool> CheckName(std::string name);
    void ShowReason(const std::string& reason) const;

    LiteProfileModel& _profile;
    ProfileClient& _client;
    AvatarFactory& _avatars;
    Child<InputField> _nameInput{this, "nameInput"};
    Child<Text> _errorText{this, "errorText"};
    Child<> _applyButton{this, "applyButton"};
    Child<> _disabledApplyButton{this, "disabledApplyButton"};
    Child<> _choicesContainer{this, "choicesContainer"};
    Child<AvatarRenderer> _currentAvatar{this, "currentAvatar"};
    Setting<Template> _comingSoon{this, "comingSoon", {}};

    std::vector<Ref<AvailableAvatarView>> _choices;
    // The name when the editor opened; typing it again clears the reason without asking the
    // backend.
    std::string _currentName;
    // The picture chosen but not yet saved; no value means the default picture.
    std::optional<std::string> _selectedUrl;
    std::function<void()> _onClosed;
};

} // namespace Trelk::Core::inline Views
