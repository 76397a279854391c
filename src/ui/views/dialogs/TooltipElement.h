#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

class TooltipView;

/// Gives a button a tooltip.
class TooltipElement : public Component {
public:
    explicit TooltipElement(ModalFactory& modalFactory);

    bool IsTooltipOpen() const { return _opening || _tooltipView; }

    /// Opens it. An open one is closed by the tap itself.
    Task<> ToggleTooltip();
    void SetDescription(const std::string& description);

private:
    void Awake() override;

    ModalFactory& _modalFactory;
    Setting<std::string> _tooltipDescription{this, "description", ""};
    OptionalChild<> _target{this, "target"};
    Setting<bool> _autoToggle{this, "autoToggle", true};
    Ref<TooltipView> _tooltipView;
    bool _opening = false;
};

} // namespace Trelk::Core::inline Views
