#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// The colour of a bar from some progress on.
struct ProgressConfig {
    float MinProgress = 0;
    Trelk::Color Color;
};
BOOST_DESCRIBE_STRUCT(ProgressConfig, (), (MinProgress, Color))

/// Colours the bar on its node by its value.
class ProgressBarDecorator : public Component {
    void OnEnable() override {
        const auto bar = GetNode().Require<Slider>();
        Paint(bar.GetValue());
        bar.OnChanged(WhileEnabled(), [this](float value) { Paint(value); });
    }

    void Paint(float value) const {
        ProgressConfig best{0, Color::Clear};
        for (const ProgressConfig& config : *_progressConfigs) {
            if (config.MinProgress >= best.MinProgress && config.MinProgress <= value) {
                best = config;
            }
        }
        GetNode().Set("tone", best.Color);
    }

    Setting<std::vector<ProgressConfig>> _progressConfigs{this, "progressConfigs"};
};

HALVORA_COMPONENT(ProgressBarDecorator);

} // namespace Trelk::Core::inline Views
