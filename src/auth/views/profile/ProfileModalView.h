/*
 * Declares the profile modal, which is built first and then loaded through Initialize. One fetched
 * profile is shared by the badge display, the visit and the opened signal. Two pairs of states
 * steer the layout: loading or loaded, and own or another's profile.
 */
#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IMessageView.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Clients {
class ProfileClient;
}

namespace Trelk::Core::inline Controllers {
class IFriendVisits;
class WalletController;
}

namespace Trelk::Core::inline Factories {
class ItemFactory;
class ModalFactory;
}

namespace Trelk::Core::inline Models {
class AuthUserModel;
class FullProfileModel;
class PageModel;
}

namespace Trelk::Core::inline Utils {
class ErrorHandlerBuilder;
}

namespace Trelk::Core::inline Views {

class AvatarRenderer;
class LevelRenderer;

/// Any player's profile. The player's own can be edited; another's leads to their town.
class ProfileModalView : public Component, public IMessageView {
public:
    // Counted in UTF-16 units, and applied to the display alone.
    static constexpr int MaxNameSize = 15;

    ProfileModalView(ProfileClient& client, ModalFactory& modals, ItemFactory& items,
                     std::shared_ptr<ErrorHandlerBuilder> errors, AuthUserModel& user, SignalBus& signalBus,
                     PageModel& pages, WalletController& wallets, IFriendVisits& friendHalvora,
                     std::shared_ptr<ErrorHandlerBuilder> visitErrors);

    // May be called again on an open modal; linking a wallet does so to reload everything.
    Task<> Initialize(std::string uid);

    void OpenEditProfileModal();
    Task<> OnVisitButtonClicked();
    void OnConnectToWalletButtonClicked();
    void Close() override { Destroy(); }

private:
    bool IsInFriendHalvoraPage() const;
    // Switches to the loading state and leaves it on, for the caller to end.
    Task<std::shared_ptr<FullProfileModel>> Fetch(std::string uid);
    Task<> OnEditProfileModalClosed();
    void ShowLoading(bool isLoading) const;
    void ShowNameAndAvatar(const FullProfileModel& profile) const;
    Task<> ShowOwnBadges();
    // Reads _profile, so it needs a finished fetch. Withheld badges give way to the offer to link.
    void ShowBadges(bool areWithheld) const;

    ProfileClient& _client;
    ModalFactory& _modals;
    ItemFactory& _items;
    // Reports failed profile loads; its action closes the modal.
    std::shared_ptr<ErrorHandlerBuilder> _errors;
    AuthUserModel& _user;
    SignalBus& _signalBus;
    PageModel& _pages;
    WalletController& _wallets;
    IFriendVisits& _friendHalvora;
    // Reports failed visits.
    std::shared_ptr<ErrorHandlerBuilder> _visitErrors;

    Child<LevelRenderer> _levelRenderer{this, "levelRenderer"};
    Child<Text> _nameText{this, "nameText"};
    Child<AvatarRenderer> _avatarRenderer{this, "avatarRenderer"};
    Child<> _editButton{this, "editButton"};
    Child<> _visitButton{this, "visitButton"};
    Child<> _badgesContainer{this, "badgesContainer"};
    Child<> _noBadges{this, "noBadges"};
    Child<> _promotionBox{this, "promotionBox"};
    Child<> _whileLoading{this, "whileLoading"};
    Child<> _afterLoading{this, "afterLoading"};
    // Null until the first fetch ends. A refresh after editing does not replace it.
    std::shared_ptr<FullProfileModel> _profile;
};

} // namespace Trelk::Core::inline Views
