#pragma once

#include "platform/async/Task.h"

#include <memory>

namespace Trelk::Core::inline Models {
class FullProfileModel;
}

namespace Trelk::Core::inline Controllers {

/// What a profile needs of the visits to other players' towns.
class IFriendVisits {
public:
    virtual ~IFriendVisits() = default;

    /// Fetches the player's town and shows it.
    virtual Task<> VisitFriendHalvora(std::shared_ptr<FullProfileModel> profile) = 0;
    /// The profile of the town visited last; null before the first visit.
    virtual const std::shared_ptr<FullProfileModel>& LatestVisitedProfile() const = 0;
};

} // namespace Trelk::Core::inline Controllers
