#pragma once

#include "town/models/IResearchCentre.h"

namespace Trelk::Core::inline Models {

class PlayerBaseModel;

/// The research centre among the player base's buildings.
class ResearchCentre : public IResearchCentre {
public:
    explicit ResearchCentre(const PlayerBaseModel& playerBase) : _playerBase(playerBase) {}

    int ResearchCentreLevel() const override;
    void FollowResearchCentre(const LifetimeToken& owner, std::function<void()> changed) const override;

private:
    const PlayerBaseModel& _playerBase;
};

} // namespace Trelk::Core::inline Models
