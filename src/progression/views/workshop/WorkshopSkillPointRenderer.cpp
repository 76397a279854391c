#include "progression/views/workshop/WorkshopSkillPointRenderer.h"

#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Views {

/// The skill points that the player has left to spend.
class AvailableSkillPointsView : public Component {
public:
    explicit AvailableSkillPointsView(const AccountModel& account) : _account(account) {}

private:
    void Start() override {
        _account.SkillPoints.Subscribe(Life(), [this](int points) { _points->Render(points); });
    }

    const AccountModel& _account;
    Child<WorkshopSkillPointRenderer> _points{this, "points"};
};

HALVORA_COMPONENT(WorkshopSkillPointRenderer);
HALVORA_COMPONENT(AvailableSkillPointsView);

} // namespace Trelk::Core::inline Views
