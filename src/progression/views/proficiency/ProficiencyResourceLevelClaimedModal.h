#pragma once

#include "progression/views/proficiency/ProficiencyPart.h"

namespace Trelk::Core::inline Views {

class ProficiencyLevelRenderer;
class ResourceNameRenderer;

/// Celebrates the next level of the proficiency that it is given.
class ProficiencyResourceLevelClaimedModal : public ProficiencyPart {
public:
    /// Ignored until the opening animation has played.
    void HandleClose() const;

private:
    void Bind() override;
    const char* MissingDataMessage() const override { return "Missing ProficiencyResourceModel"; }

    Child<Animator> _animation{this, "animation"};
    Child<ResourceNameRenderer> _resourceNameRenderer{this, "resourceNameRenderer"};
    Child<ProficiencyLevelRenderer> _proficiencyLevelRenderer{this, "proficiencyLevelRenderer"};
    Child<Text> _infoTextLabel{this, "infoTextLabel"};
    Setting<std::string> _infoTextTemplate{this, "infoTextTemplate",
                                           "{0} input resources<br> are now reduced by <color=green>{1}"};
};

} // namespace Trelk::Core::inline Views
