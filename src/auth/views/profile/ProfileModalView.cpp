/*
 * Loads a profile by UID and arranges the modal for its own player or for a visitor. Initialize
 * fetches, fills the nodes and then ends the loading state, while the edit and link dialogs lead
 * back here through guarded callbacks that refresh what may have changed. After the waits in these
 * loads the code asks IsDestroyed, because the player can close the modal meanwhile.
 */
#include "auth/views/profile/ProfileModalView.h"

#include "app/signals/Signals.h"
#include "auth/clients/ProfileClient.h"
#include "auth/controllers/IFriendVisits.h"
#include "auth/controllers/WalletController.h"
#include "auth/factories/AuthModals.h"
#include "auth/models/AuthUserModel.h"
#include "auth/views/profile/AvatarRenderer.h"
#include "backend/utils/ErrorHandlers.h"
#include "ui/factories/ItemFactory.h"
#include "ui/models/PageModel.h"
#include "ui/views/NumberRenderers.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ProfileModalView, OpenEditProfileModal, OnVisitButtonClicked, OnConnectToWalletButtonClicked, Close);

ProfileModalView::ProfileModalView(ProfileClient& client, ModalFactory& modals, ItemFactory& items,
                                   std::shared_ptr<ErrorHandlerBuilder> errors, AuthUserModel& user,
                                   SignalBus& signalBus, PageModel& pages, WalletController& wallets,
                                   IFriendVisits& friendHalvora, std::shared_ptr<ErrorHandlerBuilder> visitErrors)
    : _client(client),
      _modals(modals),
      _items(items),
      _errors(std::move(errors)),
      _user(user),
      _signalBus(signalBus),
      _pages(pages),
      _wallets(wallets),
      _friendHalvora(friendHalvora),
      _visitErrors(std::move(visitErrors)) {
    // Both builders are configured here, so they must be two separate objects. A failed load also
    // closes the modal, as there is nothing to show.
    _errors->WithHeadline("Error").WithMessage("Failed to load user profile").SetAction(Life(), [this] { Close(); });
    _visitErrors->WithHeadline("Error").WithMessage("This town cannot be visited now.");
}

Task<> ProfileModalView::Initialize(std::string uid) {
    _profile = co_await Fetch(uid);
    if (IsDestroyed()) {
        co_return;
    }
    const bool isOwn = _profile->UID == _user.UID.Value();
    _editButton.SetActive(isOwn);
    // While a friend's town is already open, no further visit is offered from here.
    _visitButton.SetActive(!isOwn && !IsInFriendHalvoraPage());
    _levelRenderer->Render(_profile->LevelNumber);
    ShowNameAndAvatar(*_profile);
    // The own profile waits for the linked services, so that the badges or the offer to link come with the rest.
    if (!isOwn) {
        ShowBadges(false);
    } else if (co_await ShowOwnBadges(); IsDestroyed()) {
        co_return;
    }
    ShowLoading(false);
    // Sent after the content is in place, and not at all if the modal was closed during loading.
    _signalBus.TryFire(ProfileModalOpenedSignal{_profile});
}

Task<> ProfileModalView::ShowOwnBadges() {
    const auto linked = _wallets.GetLinkedServices();
    // Waits for the end of the task without taking its result, so that a failure can be handled
    // below.
    co_await WhenDone(linked);
    if (IsDestroyed()) {
        co_return;
    }
    if (linked.IsFaulted()) {
        // Without the answer the player's own badges are shown as they are, rather than an offer to link.
        Log::Warning("The linked services could not be read; the profile shows its badges");
        ShowBadges(false);
    } else {
        ShowBadges(!linked.Result().HasAnyServiceLinked());
    }
}

void ProfileModalView::OpenEditProfileModal() {
    // The profile stays hidden, not destroyed, while the editor is open; OnEditProfileModalClosed
    // shows it again.
    SetActive(false);
    CreateEditProfileModal(_modals, Life().Guard([this] { OnEditProfileModalClosed(); }));
}

Task<> ProfileModalView::OnVisitButtonClicked() {
    // A second tap must not start another visit while this one is under way.
    _visitButton.SetInteractable(false);
    co_await WhenDone(WithErrorHandler(_friendHalvora.VisitFriendHalvora(_profile), _visitErrors->Create()));
    Close();
}

void ProfileModalView::OnConnectToWalletButtonClicked() {
    // Runs the whole load again, since a newly linked service can replace the offer with the
    // badges.
    CreateLinkWalletModal(_modals, Life().Guard([this](const std::string&) { Initialize(_user.UID.Value()); }));
}

bool ProfileModalView::IsInFriendHalvoraPage() const {
    return _pages.CurrentPage.Value() == Page::FRIENDS_HALVORA;
}

Task<std::shared_ptr<FullProfileModel>> ProfileModalView::Fetch(std::string uid) {
    // The caller has to end the loading state once it has filled the nodes.
    ShowLoading(true);
    return WithErrorHandler(_client.GetFullProfile(std::move(uid)), _errors->Create());
}

Task<> ProfileModalView::OnEditProfileModalClosed() {
    SetActive(true);
    // Runs whether or not anything was saved. The answer stays local and renews just the name and
    // picture; _profile and the badges remain those of the last Initialize.
    const auto profile = co_await Fetch(_user.UID.Value());
    if (!IsDestroyed()) {
        ShowNameAndAvatar(*profile);
        ShowLoading(false);
    }
}

void ProfileModalView::ShowLoading(bool isLoading) const {
    _whileLoading.SetActive(isLoading);
    _afterLoading.SetActive(!isLoading);
}

void ProfileModalView::ShowNameAndAvatar(const FullProfileModel& profile) const {
    // A name of 20 plain letters shows its first 15.
    _nameText.SetPlainText(Utf16Substring(profile.DisplayName.value_or(""), 0, MaxNameSize));
    _avatarRenderer->Render(profile.AvatarUrl.value_or(""));
}

void ProfileModalView::ShowBadges(bool areWithheld) const {
    // Exactly one of the three nodes is shown: the offer when badges are withheld, even if there
    // are some, or else the empty note or the badges.
    _promotionBox.SetActive(areWithheld);
    _noBadges.SetActive(!areWithheld && _profile->Badges.empty());
    _badgesContainer.SetActive(!areWithheld && !_profile->Badges.empty());
    // Initialize can run again after a link, and the earlier badges would otherwise appear twice.
    _badgesContainer.DestroyChildren();
    if (!areWithheld) {
        for (const auto& badge : _profile->Badges) {
            _items.CreateItemRendererProfile(badge, _badgesContainer);
        }
    }
}

} // namespace Trelk::Core::inline Views
