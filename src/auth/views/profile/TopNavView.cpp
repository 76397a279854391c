/*
 * Switches the top bar between the player's own display and the host of a visited town.
 * VisitFriendSignal drives the switch: the resource and level displays go at once, and the host
 * follows after a delay. The player's picture follows the profile's address independently of
 * visits.
 */
#include "app/signals/Signals.h"
#include "auth/controllers/IFriendVisits.h"
#include "auth/factories/AuthModals.h"
#include "auth/models/AuthUserModel.h"
#include "auth/models/FullProfileModel.h"
#include "auth/views/profile/AvatarRenderer.h"
#include "auth/views/profile/ProfileRenderer.h"
#include "ui/models/PageModel.h"

namespace Trelk::Core::inline Views {

/// The top bar: the player's picture and supplies, or the host of the town that they are visiting.
class TopNavView : public Component {
public:
    TopNavView(ModalFactory& modals, LiteProfileModel& profile, AuthUserModel& user, SignalBus& signalBus,
               PageModel& pages, const IFriendVisits& friendHalvora)
        : _modals(modals),
          _profile(profile),
          _user(user),
          _signalBus(signalBus),
          _pages(pages),
          _friendHalvora(friendHalvora) {}

    void OpenProfileModal() { CreateProfileModal(_modals, _user.UID.Value()); }
    void BackToGlobalMap() { _pages.CurrentPage.Set(Page::GLOBAL_WORLD_MAP); }

private:
    void Awake() override {
        // A missing address goes on as an empty one, which AvatarRenderer turns into the default
        // picture.
        _profile.AvatarUrl.Subscribe(Life(), [this](const auto& url) { _avatarRenderer->Render(url.value_or("")); });
        _signalBus.Subscribe<VisitFriendSignal>(Life(),
                                                [this](const VisitFriendSignal& visit) { ShowVisit(visit.IsOpening); });
        // There is no host to show until a visit signal arrives.
        _friendProfile->SetActive(false);
    }

    void ShowVisit(bool isVisiting) {
        // A visit that ends early must not bring up its host afterwards.
        StopRoutines();
        _resourcesHud.SetActive(!isVisiting);
        _levelAndPowerHud.SetActive(!isVisiting);
        if (isVisiting) {
            ShowFriendProfile();
        } else {
            _friendProfile->SetActive(false);
        }
    }

    Routine ShowFriendProfile() {
        co_await Delay(Seconds(*_showFriendProfileDelay));
        // Read after the delay, so it is the latest host known by then, not the one at the time of
        // the signal.
        if (const auto& host = _friendHalvora.LatestVisitedProfile()) {
            // ProfileRenderer takes a shared LiteProfileModel, so one is made from the host. Its
            // UID is what a tap on the picture opens.
            _friendProfile->Render(std::make_shared<LiteProfileModel>(*host));
            _friendLevelText.SetText(std::to_string(host->LevelNumber));
        }
        _friendProfile->SetActive(true);
    }

    ModalFactory& _modals;
    LiteProfileModel& _profile;
    AuthUserModel& _user;
    SignalBus& _signalBus;
    PageModel& _pages;
    const IFriendVisits& _friendHalvora;
    // Seconds between hiding the player's own displays and showing the host.
    Setting<float> _showFriendProfileDelay{this, "showFriendProfileDelay", 1};
    Child<AvatarRenderer> _avatarRenderer{this, "avatarRenderer"};
    Child<ProfileRenderer> _friendProfile{this, "friendProfile"};
    Child<Text> _friendLevelText{this, "friendLevelText"};
    Child<> _resourcesHud{this, "resourcesHud"};
    Child<> _levelAndPowerHud{this, "levelAndPowerHud"};
};

HALVORA_COMPONENT(TopNavView, OpenProfileModal, BackToGlobalMap);

} // namespace Trelk::Core::inline Views
