#pragma once

#include "progression/views/proficiency/ProficiencyPart.h"
#include "ui/views/IMessageView.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Controllers {
class ProficiencyController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Factories {
class ModalFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Utils {
class ErrorHandlerBuilder;
} // namespace Trelk::Core::inline Utils

namespace Trelk::Core::inline Views {

class ModalStatRenderer;
class ProficiencyNameLevelRenderer;
class ProficiencyRequirementRenderer;

/// One proficiency in full, and the place where its next level is claimed.
class ProficiencyInfoModal : public ProficiencyPart, public IMessageView {
public:
    static constexpr const char* KeepCraftingLocalizationKey = "proficiency_claim_keep_crafting";

    ProficiencyInfoModal(ProficiencyController& controller, ModalFactory& modals, SignalBus& signalBus,
                         std::shared_ptr<ErrorHandlerBuilder> errors);

    /// Celebrates at once, and takes the celebration back if the server refuses.
    Task<> HandleClaimLevelClick();
    void Close() override { Destroy(); }

private:
    void Bind() override;
    void Refresh() const;
    void RenderYield() const;

    ProficiencyController& _controller;
    ModalFactory& _modals;
    SignalBus& _signalBus;
    std::shared_ptr<ErrorHandlerBuilder> _errors;
    Child<ProficiencyRequirementRenderer> _proficiencyRequirement{this, "proficiencyRequirement"};
    Child<ProficiencyNameLevelRenderer> _proficiencyNameLevelRenderer{this, "proficiencyNameLevelRenderer"};
    Child<> _canClaimButton{this, "canClaimButton"};
    Child<> _cannotClaimButton{this, "cannotClaimButton"};
    Child<> _maxLevelReachedIndicator{this, "maxLevelReachedIndicator"};
    Child<Text> _infoTextLabel{this, "infoTextLabel"};
    Child<ModalStatRenderer> _yieldRenderer{this, "yieldRenderer"};
    bool _claimPending = false;
};

} // namespace Trelk::Core::inline Views
