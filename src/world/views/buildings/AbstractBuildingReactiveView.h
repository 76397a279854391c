#pragma once

#include "engagement/models/BadgeModel.h"
#include "engagement/models/TutorialModel.h"
#include "platform/engine/Component.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Core::inline Models {
class EventModel;
}

namespace Trelk::Core::inline Views {

/// A view of one building of the player's base. It takes the type from the provider on its own node, and waits
/// until the base has such a building.
class AbstractBuildingReactiveView : public Component {
public:
    /// The player tapped the building in their own town.
    virtual void OnBuildingClick() {}
    /// Prepares it for the player's own town.
    virtual void Initialize() {}
    /// Prepares it for a visited town; null when that town has no such building.
    virtual void InitializeOther([[maybe_unused]] const std::shared_ptr<BuildingModel>& model) {}

    BuildingType GetBuildingType() const { return _buildingType; }
    /// What the building's slot follows. A mere decoration has none, and gets no overlay.
    Node BuildingCenterHook() const { return _buildingCenterHook; }
    /// The tutorial's steps in which the building's overlay points at it.
    const std::vector<TutorialState>& PointerActiveOnStates() const { return *_pointerActiveOnStates; }
    /// The prefix under which the building's red dots are counted; empty for the plain counters.
    virtual std::string GetBadgePrefix() const { return {}; }
    /// The red-dot counters that the building's overlay adds up, each with the building's prefix.
    BadgeTypes GetBadgeTypes() const;

    /// Null until the building is there.
    std::shared_ptr<BuildingModel> Model;
    Event<std::shared_ptr<BuildingModel>> OnBuildingAvailableEvent;

protected:
    /// A subclass that overrides it calls this one too.
    void Awake() override;
    virtual void OnBuildingAvailable(const std::shared_ptr<BuildingModel>& model) = 0;

    Injected<PlayerBaseModel> _playerBaseModel;

private:
    void BindTo(BuildingType type);

    OptionalChild<> _buildingCenterHook{this, "buildingCenterHook"};
    Setting<std::vector<TutorialState>> _pointerActiveOnStates{this, "pointerActiveOnStates", {}};
    Setting<std::vector<BadgeType>> _badgeTypes{this, "badgeTypes", {}};
    BuildingType _buildingType{};
};

/// A building that belongs to the event of its land plot.
class IEventBuildingView {
public:
    virtual ~IEventBuildingView() = default;
    virtual void SetEvent(const std::shared_ptr<EventModel>& event) = 0;
};

} // namespace Trelk::Core::inline Views
