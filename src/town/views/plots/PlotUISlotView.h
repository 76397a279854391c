#pragma once

#include "platform/engine/Component.h"
#include "town/views/plots/IPlotUIView.h"

namespace Trelk::Core::inline Views {

class IMapCamera;
class WorldTrackerUI;

/// A place on the screen that follows a world object, hosts one overlay and passes taps on to it.
class PlotUISlotView : public Component {
public:
    explicit PlotUISlotView(IMapCamera& camera);

    void Initialize(const Node& trackTarget);

    const Ref<IPlotUIView>& CurrentUI() const { return _currentUI; }
    /// Destroys the overlay that was hosted before. `ui` may be empty.
    void SetUI(Ref<IPlotUIView> ui);
    /// Makes the slot as large as that item of the world is on the screen. Without one it keeps its size.
    void SetButtonHitBox(const Node& collider) const;

    void OnPointerClick() const;

    /// Tints the hit area red, so that a developer sees where a tap lands; off, it is clear.
    void SetDebugMode(bool debugMode);
    bool DebugMode() const { return *_debugMode; }

private:
    void Awake() override { SetDebugMode(*_debugMode); }

    IMapCamera& _camera;
    Child<WorldTrackerUI> _worldTrackerUI{this, "worldTrackerUI"};
    Child<> _hitArea{this, "hitArea"};
    Setting<bool> _debugMode{this, "debugMode", false};
    Ref<IPlotUIView> _currentUI;
};

/// The item of a building that takes its taps; empty when it has none.
inline Node FindCollider(const Node& building) {
    return building.FindDescendant("Collider");
}

} // namespace Trelk::Core::inline Views
