#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Shows the first cells of the Grid on its node, and all of them once it is unfolded.
class ResourceGridCollapse : public Component {
public:
    void ToggleCollapsedState() {
        if (_isCollapsible) {
            _isCollapsed = !_isCollapsed;
            Refit();
        }
    }

private:
    void Awake() override {
        for (const auto signal : {"widthChanged", "leftPaddingChanged", "rightPaddingChanged", "childrenChanged"}) {
            GetNode().On(signal, Life(), [this] { _stale = true; });
        }
    }

    /// Late, because a new cell is put in its place only after it has been added.
    void LateUpdate() override {
        if (std::exchange(_stale, false)) {
            Refit();
        }
    }

    int CellsKeptWhenCollapsed() const {
        const auto spacing = GetNode().Get("columnSpacing").As<float>();
        const float padding = GetNode().Get("leftPadding").As<float>() + GetNode().Get("rightPadding").As<float>();
        const int perRow =
            Math::FloorToInt((GetNode().Size().X - padding + spacing + 0.001f) / (spacing + *_cellWidth));
        return *_additionalCellsToShow + std::max(perRow, 1);
    }

    void Refit() {
        const int kept = CellsKeptWhenCollapsed();
        int count = 0;
        for (const Node& cell : GetNode().Children()) {
            cell.SetActive(count++ < kept || !_isCollapsed);
        }
        _isCollapsible = kept < count;
        _toggleButton.SetActive(_isCollapsible);
        _toggleAnimation.Set("isCollapsed", _isCollapsed);
    }

    OptionalChild<> _toggleButton{this, "toggleButton"};
    OptionalChild<> _toggleAnimation{this, "toggleAnimation"};
    Setting<float> _cellWidth{this, "cellWidth"};
    Setting<int> _additionalCellsToShow{this, "additionalCellsToShow", 2};
    bool _isCollapsed = true;
    bool _isCollapsible = false;
    bool _stale = true;
};

HALVORA_COMPONENT(ResourceGridCollapse, ToggleCollapsedState);

} // namespace Trelk::Core::inline Views
