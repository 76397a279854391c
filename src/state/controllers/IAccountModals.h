#pragma once

#include "platform/async/Task.h"

#include <functional>
#include <string>

namespace Trelk::Core::inline Controllers {

/// The texts of a yes-or-no question.
struct AccountQuestion {
    std::string Header;
    std::string Body;
    std::string Yes;
    std::string No;
};

/// The modals that the account puts in front of the player.
class IAccountModals {
public:
    virtual ~IAccountModals() = default;

    virtual void CloseAllModals() = 0;
    /// Ends when the question is on screen. `onYes` runs when the player confirms.
    virtual Task<> Ask(AccountQuestion question, std::function<void()> onYes) = 0;
    /// Ends when the notice that the account was deleted is on screen.
    virtual Task<> ShowAccountDeleted() = 0;
};

} // namespace Trelk::Core::inline Controllers
