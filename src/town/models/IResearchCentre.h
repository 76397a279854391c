#pragma once

#include "platform/reactive/Lifetime.h"

#include <functional>

namespace Trelk::Core::inline Models {

/// What the town needs of the player base's research centre: its level bounds how far an area may be researched.
class IResearchCentre {
public:
    virtual ~IResearchCentre() = default;

    /// 0 while the base has none.
    virtual int ResearchCentreLevel() const = 0;
    /// Calls `changed` once the centre is there and whenever its level changes, until `owner` ends.
    virtual void FollowResearchCentre(const LifetimeToken& owner, std::function<void()> changed) const = 0;
};

} // namespace Trelk::Core::inline Models
