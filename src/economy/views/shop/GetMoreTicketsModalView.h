/*
 * Shows the account id as text and opens one of two configured addresses on the device; the modal
 * destroys itself on Close.
 */
#pragma once

#include "auth/models/AuthUserModel.h"
#include "platform/engine/Component.h"
#include "platform/kits/Device.h"

namespace Trelk::Core::inline Views {

/// The player's account id, and the two quests that bring tickets.
class GetMoreTicketsModalView : public Component {
public:
    GetMoreTicketsModalView(const AuthUserModel& user, Device& device) : _user(user), _device(device) {}

    // The id is read once here; a later change of UID would not reach the text.
    void Initialize() { _accountId.SetPlainText(_user.UID.Value()); }
    void Close() { Destroy(); }
    void OpenAccountIdQuest() const { _device.OpenUrl(*_openAccountIdQuestUrl); }
    void OpenSpendGriselQuest() const { _device.OpenUrl(*_openSpendGriselQuestUrl); }

private:
    const AuthUserModel& _user;
    Device& _device;
    Child<Text> _accountId{this, "accountId"};
    // Neither address has a default in code, so both have to come from the component's settings.
    Setting<std::string> _openAccountIdQuestUrl{this, "openAccountIdQuestUrl"};
    Setting<std::string> _openSpendGriselQuestUrl{this, "openSpendGriselQuestUrl"};
};

} // namespace Trelk::Core::inline Views
