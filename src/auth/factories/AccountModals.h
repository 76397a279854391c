#pragma once

#include "platform/reactive/Lifetime.h"
#include "state/controllers/IAccountModals.h"

namespace Trelk::Core::inline Factories {

class ModalFactory;

/// Opens the account's modals on the modal stack.
class AccountModals final : public IAccountModals, public Owner {
public:
    explicit AccountModals(ModalFactory& modals) : _modals(modals) {}

    void CloseAllModals() override;
    Task<> Ask(AccountQuestion question, std::function<void()> onYes) override;
    Task<> ShowAccountDeleted() override;

private:
    ModalFactory& _modals;
};

} // namespace Trelk::Core::inline Factories
