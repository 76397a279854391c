#pragma once

#include "platform/engine/Component.h"
#include "ui/views/dialogs/TooltipElement.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class PlayerBaseDefinitionModel;
class ResourceModel;
}

namespace Trelk::Core::inline Views {

/// The player's coins on the HUD, with a tooltip that says whether the exchange can be reached yet.
class ZibCoinDisplayView : public Component {
public:
    static constexpr auto ZIB_COIN_SYMBOL = "COIN";

    ZibCoinDisplayView(const AccountModel& account, const PlayerBaseDefinitionModel& playerBaseDefinition)
        : _account(account), _playerBaseDefinition(playerBaseDefinition) {}

    /// Once, with the rest of the HUD.
    void Initialize();

private:
    void ShowTooltip() const;

    const AccountModel& _account;
    const PlayerBaseDefinitionModel& _playerBaseDefinition;
    Setting<std::string> _templateString{this, "templateString", "{0}"};
    Setting<std::string> _lockedTooltipTemplateString{this, "lockedTooltipTemplateString", "{0}"};
    Setting<std::string> _unlockedTooltipTemplateString{this, "unlockedTooltipTemplateString", ""};
    Child<Text> _amount{this, "amount"};
    Child<TooltipElement> _tooltip{this, "tooltip"};
    std::shared_ptr<ResourceModel> _coin;
};

} // namespace Trelk::Core::inline Views
