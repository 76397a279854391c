#include "auth/factories/AccountModals.h"

#include "auth/factories/AuthModals.h"
#include "ui/factories/CommonModals.h"

namespace Trelk::Core::inline Factories {

void AccountModals::CloseAllModals() {
    _modals.CloseAllModals();
}

Task<> AccountModals::Ask(AccountQuestion question, std::function<void()> onYes) {
    ConfirmationModalView::Options options;
    options.bodyText = std::move(question.Body);
    options.okButtonText = std::move(question.Yes);
    options.cancelButtonText = std::move(question.No);
    options.okCallback = std::move(onYes);
    co_await CreateConfirmation(_modals, std::move(question.Header), std::move(options));
}

Task<> AccountModals::ShowAccountDeleted() {
    co_await CreateAccountDeletedModalView(_modals);
}

} // namespace Trelk::Core::inline Factories
