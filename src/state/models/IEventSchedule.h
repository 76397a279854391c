#pragma once

#include "platform/reactive/Stream.h"
#include "platform/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Trelk::Core::inline Models {

/// What the town's rules need to know of the game's timed events and the account's event workers.
class IEventSchedule {
public:
    virtual ~IEventSchedule() = default;

    /// Whether some event offers the symbol; case counts.
    virtual bool IsEventSymbol(std::string_view symbol) const = 0;
    /// Whether the displayed event runs at `now` and offers the symbol.
    virtual bool IsEventRunningForSymbol(std::string_view symbol, DateTime now) const = 0;
    /// The symbols of the event with this skin; raises when there is no such event.
    virtual std::vector<std::string> GetSymbolsForEvent(std::string_view skinName) const = 0;
    /// The skin of the running event, at once and whenever another event runs; nothing while none does.
    virtual Stream<std::optional<std::string>> ObserveRunningEventSkin() const = 0;
    /// Whether the event that offers the symbol grants workers.
    virtual bool IsEventBoosterAvailableForSymbol(std::string_view symbol) const = 0;
    /// The claimed workers of the event that offers the symbol; 0 without them.
    virtual int AvailableEventBoostersForUser(std::string_view symbol) const = 0;
};

} // namespace Trelk::Core::inline Models
