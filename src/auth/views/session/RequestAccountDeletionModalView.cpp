/*
 * Shows one of two delete buttons according to the typed text, and passes the controller's answer,
 * true or false, to the callback.
 */
#include "auth/views/session/RequestAccountDeletionModalView.h"

#include "state/controllers/AccountController.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(RequestAccountDeletionModalView, DeleteAccount, Close);

void RequestAccountDeletionModalView::Initialize(std::function<void(bool)> onAccountDeleted) {
    _onAccountDeleted = std::move(onAccountDeleted);
    _input.OnChanged(Life(), [this](const std::string&) { OnInputFieldValueChanged(); });
    // Sets the buttons before any typing has been reported.
    OnInputFieldValueChanged();
}

Task<> RequestAccountDeletionModalView::DeleteAccount() {
    if (!IsConfirmed()) {
        co_return;
    }
    const bool isDeleted = co_await _account.DeleteAccount();
    // The callback may be empty; calling an empty one would throw.
    if (_onAccountDeleted) {
        _onAccountDeleted(isDeleted);
    }
}

void RequestAccountDeletionModalView::OnInputFieldValueChanged() const {
    _deleteButton.SetActive(IsConfirmed());
    _disabledDeleteButton.SetActive(!IsConfirmed());
}

bool RequestAccountDeletionModalView::IsConfirmed() const {
    // Case does not matter but the rest must match: "delete" passes, "delet" does not.
    return ToUpper(_input.GetText()) == DeleteConfirmationText;
}

} // namespace Trelk::Core::inline Views
