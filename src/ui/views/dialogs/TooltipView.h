#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// A balloon that points at a control until the next tap anywhere.
class TooltipView : public Component {
public:
    void Initialize(const Node& target, const std::string& text);
    void SetText(const std::string& text);
    void Close() const { Destroy(); }

    Event<> OnTooltipDestroyed;

private:
    void Start() override;
    void OnDestroy() override { OnTooltipDestroyed.Raise(); }

    Routine CloseOnNextTap();
    void Position();

    Child<> _panel{this, "panel"};
    Child<> _arrow{this, "arrow"};
    Child<Text> _tooltipText{this, "tooltipText"};
    Node _target;
    bool _isInitialized = false;
};

} // namespace Trelk::Core::inline Views
