/*
 * Edits a copy of the player's name and picture and sends to the backend just what differs from
 * the profile. Initialize fills the form and starts loading the choices, Select marks one of them,
 * and CheckName serves both typing and saving. Nothing is stored until ApplyChanges runs, so Close
 * alone drops the edits.
 */
#include "auth/views/profile/EditProfileModalView.h"

#include "auth/clients/ProfileClient.h"
#include "auth/factories/AvatarFactory.h"
#include "auth/views/profile/AvatarRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(EditProfileModalView, ApplyChanges, Close);

EditProfileModalView::EditProfileModalView(LiteProfileModel& profile, ProfileClient& client, AvatarFactory& avatars)
    : _profile(profile), _client(client), _avatars(avatars) {}

void EditProfileModalView::Initialize(std::function<void()> onClosed) {
    _onClosed = std::move(onClosed);
    _currentName = _profile.DisplayName.Value().value_or("");
    // Filled before the subscription below, so that the player's existing name is not sent for
    // checking.
    _nameInput.SetText(_currentName);
    _nameInput.OnChanged(Life(), [this](const std::string& name) { OnNameChanged(name); });
    ShowReason({});
    Select(_profile.AvatarUrl.Value());
    LoadAvatars();
}

Task<> EditProfileModalView::ApplyChanges() {
    // One copy is checked and saved, even if the field changes during the waits. A rejected name
    // ends the method before the picture is saved and leaves the modal open.
    const std::string name = _nameInput.GetText();
    if (name != _profile.DisplayName.Value().value_or("")) {
        if (!co_await CheckName(name)) {
            co_return;
        }
        co_await _client.UpdateUserName(name);
    }
    if (_selectedUrl != _profile.AvatarUrl.Value()) {
        co_await _client.UpdateAvatar(_selectedUrl);
    }
    Close();
}

void EditProfileModalView::Close() {
    Destroy();
    // Taking the callback out first means that a second Close finds none to call.
    if (const auto onClosed = std::exchange(_onClosed, nullptr)) {
        onClosed();
    }
}

Task<> EditProfileModalView::LoadAvatars() {
    std::vector<AvatarModel> avatars = co_await _client.GetAvailableAvatars();
    if (IsDestroyed()) {
        co_return;
    }
    avatars.insert(avatars.begin(), AvatarModel());
    _choicesContainer.DestroyChildren();
    for (const AvatarModel& avatar : avatars) {
        _choices.push_back(_avatars.CreateAvailableAvatarView(_choicesContainer));
        _choices.back()->InitializeClickable(avatar, [this](const AvatarModel& chosen) { Select(chosen.URL); });
    }
    if (*_comingSoon) {
        Instantiate(*_comingSoon, _choicesContainer);
    }
    // The selection made in Initialize had no choices to mark yet, so it is applied again.
    Select(_selectedUrl);
}

void EditProfileModalView::Select(std::optional<std::string> avatarUrl) {
    _selectedUrl = std::move(avatarUrl);
    for (const auto& choice : _choices) {
        choice->SetSelected(choice->Avatar().URL == _selectedUrl);
    }
    _currentAvatar->Render(_selectedUrl.value_or(""));
}

void EditProfileModalView::OnNameChanged(const std::string& name) {
    if (name == _currentName) {
        ShowReason({});
    } else {
        CheckName(name);
    }
}

Task<bool> EditProfileModalView::CheckName(std::string name) {
    if (name.empty()) {
        co_return false;
    }
    const UserNameValidation verdict = co_await _client.ValidateUserName(name);
    // Answers may come late: if "Ann" was asked about and the field now holds "Anna", the reason
    // for "Ann" is not shown. The verdict still goes back to the caller.
    if (_nameInput && _nameInput.GetText() == name) {
        ShowReason(verdict.Reason.value_or(""));
    }
    co_return verdict.IsValid;
}

void EditProfileModalView::ShowReason(const std::string& reason) const {
    _errorText.SetPlainText(reason);
    _errorText.SetActive(!reason.empty());
    _disabledApplyButton.SetActive(!reason.empty());
    _applyButton.SetActive(reason.empty());
}

} // namespace Trelk::Core::inline Views
