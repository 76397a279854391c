#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Controllers {
class PrizePoolController;
}

namespace Trelk::Core::inline Views {

class CameraView;

/// The banner of the displayed event's prize pool. It shows while the camera looks at the event's plot.
class PrizePoolUIView : public Component {
public:
    PrizePoolUIView(PrizePoolController& controller, CameraView& camera) : _controller(controller), _camera(camera) {}

    /// "1,234,567.00": groups of three digits and two decimals, whatever the language.
    static std::string FormatAmount(const std::string& digits);

private:
    void Awake() override;
    void Start() override;
    void ShowBanner(bool visible) const;

    PrizePoolController& _controller;
    CameraView& _camera;
    Child<Text> _prizePoolTextField{this, "prizePoolTextField"};
    Child<Text> _prizePoolSymbolTextField{this, "prizePoolSymbolTextField"};
    Setting<std::string> _showAnimation{this, "showAnimation", "Show"};
    Setting<std::string> _hideAnimation{this, "hideAnimation", "Hide"};
    /// The game's prize-pool switch.
    Setting<bool> _showPrizePool{this, "showPrizePool", true};
};

} // namespace Trelk::Core::inline Views
