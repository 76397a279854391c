#pragma once

#include "ui/models/Page.h"
#include "world/views/buildings/AbstractBuildingReactiveView.h"
#include "world/views/buildings/BuildingView.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class MasterpieceCollectionModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Models {
class PageModel;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// The town's masterpiece building: a tap leads to the map of the masterpiece under way outside events.
class MasterpieceBuildingView : public BuildingView {
public:
    void NavigateToBuildingFeature() override;

private:
    Injected<MasterpieceCollectionModel> _masterpieceCollectionModel;
    Injected<SignalBus> _signalBus;
};

/// The masterpiece building on an event's plot: a tap leads to the map of that event's masterpiece. It has one look
/// of its own, whatever its level, and no upgrade.
class MasterpieceEventBuildingView : public AbstractBuildingReactiveView, public IEventBuildingView {
public:
    void OnBuildingClick() override;
    void SetEvent(const std::shared_ptr<EventModel>& event) override;
    /// The building's red dots are counted per event; the plain counters while no event is set.
    std::string GetBadgePrefix() const override;

protected:
    void OnBuildingAvailable(const std::shared_ptr<BuildingModel>& /*model*/) override {}

private:
    Injected<MasterpieceCollectionModel> _masterpieceCollectionModel;
    Injected<SignalBus> _signalBus;
    Injected<PageModel> _pageModel;
    Setting<Page> _pageToOpen{this, "pageToOpen", Page::MASTERPIECE_MAP};
    std::string _eventSkinName;
    std::shared_ptr<EventModel> _eventModel;
};

/// The event's booster hut: its look follows whether the event's booster is claimed; a tap opens its modal.
class EventBoosterHutBuildingView : public BuildingView, public IEventBuildingView {
public:
    void OnBuildingClick() override;
    void SetEvent(const std::shared_ptr<EventModel>& event) override;

protected:
    /// The hut has one look of its own, locked or not, whatever its level.
    void OnBuildingAvailable(const std::shared_ptr<BuildingModel>& /*model*/) override {}

private:
    Injected<AccountModel> _accountModel;
    Injected<ModalFactory> _modalFactory;
    std::shared_ptr<EventModel> _eventModel;
    Lifetime _booster{Life()};
};

} // namespace Trelk::Core::inline Views
