#pragma once

#include "platform/di/Container.h"
#include "state/models/IEventSchedule.h"

namespace Trelk::Core::inline Controllers {
class EventController;
}

namespace Trelk::Core::inline Models {

class EventCollectionModel;

/// The events and the account's event workers, as the town's rules see them.
class EventSchedule final : public IEventSchedule {
public:
    /// The controller is taken when first needed, so that the town's models do not bring it into being.
    EventSchedule(const EventCollectionModel& events, Lazy<EventController> controller)
        : _events(events), _controller(controller) {}

    bool IsEventSymbol(std::string_view symbol) const override;
    bool IsEventRunningForSymbol(std::string_view symbol, DateTime now) const override;
    std::vector<std::string> GetSymbolsForEvent(std::string_view skinName) const override;
    Stream<std::optional<std::string>> ObserveRunningEventSkin() const override;
    bool IsEventBoosterAvailableForSymbol(std::string_view symbol) const override;
    int AvailableEventBoostersForUser(std::string_view symbol) const override;

private:
    const EventCollectionModel& _events;
    Lazy<EventController> _controller;
};

} // namespace Trelk::Core::inline Models
