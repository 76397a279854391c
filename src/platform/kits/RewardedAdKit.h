#pragma once

#include "platform/reactive/Event.h"

#include <optional>
#include <string>

namespace Trelk {

/// The kit that loads and shows rewarded videos. Each event of an ad carries the id of its ad unit.
class IRewardedAdKit {
public:
    virtual ~IRewardedAdKit() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    /// Raises `Initialized` when the kit is ready.
    virtual void Initialize() = 0;
    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit, const std::optional<std::string>& placement,
                      const std::optional<std::string>& customData) = 0;

    Event<> Initialized;
    Event<std::string> Loaded;
    Event<std::string> LoadFailed;
    Event<std::string> Hidden;
    Event<std::string> DisplayFailed;
    /// The unit, and the placement that its ad was shown under.
    Event<std::string, std::string> RewardReceived;
};

} // namespace Trelk
