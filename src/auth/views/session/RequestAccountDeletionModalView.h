/*
 * Declares the modal that asks for a typed confirmation before deletion; Initialize has to run
 * before use, since it stores the callback and ties the buttons to the input.
 */
#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Controllers {
class AccountController;
}

namespace Trelk::Core::inline Views {

/// Deletes the account once the player has typed the word for it.
class RequestAccountDeletionModalView : public Component {
public:
    // Must stay in capitals, because the typed text is turned to upper case before it is compared.
    static constexpr auto DeleteConfirmationText = "DELETE";

    explicit RequestAccountDeletionModalView(AccountController& account) : _account(account) {}

    void Initialize(std::function<void(bool)> onAccountDeleted);
    Task<> DeleteAccount();
    void Close() { Destroy(); }

private:
    void OnInputFieldValueChanged() const;
    bool IsConfirmed() const;

    AccountController& _account;
    Child<InputField> _input{this, "input"};
    Child<> _deleteButton{this, "deleteButton"};
    Child<> _disabledDeleteButton{this, "disabledDeleteButton"};
    std::function<void(bool)> _onAccountDeleted;
};

} // namespace Trelk::Core::inline Views
