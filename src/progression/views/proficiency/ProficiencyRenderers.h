#pragma once

#include "platform/engine/Component.h"
#include "progression/models/ProficiencyModel.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Views {

class ProgressBar;
class ResourceNameRenderer;

/// A level index as a Roman numeral; hidden at the starting level.
class ProficiencyLevelRenderer : public Component, public IRenderer<int> {
public:
    void Render(const int& levelIndex) override;

private:
    Child<Text> _text{this, "text"};
};

/// A resource's name and the numeral of its claimed level. Without a numeral the name is centred.
class ProficiencyNameLevelRenderer : public Component, public IRenderer<std::shared_ptr<ProficiencyResourceModel>> {
public:
    void Render(const std::shared_ptr<ProficiencyResourceModel>& proficiency) override;

private:
    Child<ResourceNameRenderer> _resourceNameRenderer{this, "resourceNameRenderer"};
    Child<Text> _nameLabel{this, "nameLabel"};
    Child<ProficiencyLevelRenderer> _levelRenderer{this, "levelRenderer"};
};

/// The collected amount against the next level's threshold, coloured by whether that level can be claimed.
class ProficiencyRequirementRenderer : public Component, public IRenderer<std::shared_ptr<ProficiencyResourceModel>> {
public:
    void Render(const std::shared_ptr<ProficiencyResourceModel>& proficiency) override;

private:
    void Awake() override;
    void ApplyColors(Color text, Color bar) const;

    Child<Text> _currentAmount{this, "currentAmount"};
    Child<Text> _requiredAmount{this, "requiredAmount"};
    Child<ProgressBar> _progressBar{this, "progressBar"};
    Children<Text> _colorableTextElements{this, "colorableTextElements"};
    Setting<Color> _levelClaimableTextColor{this, "levelClaimableTextColor", Color::Green};
    Setting<Color> _levelNotClaimableTextColor{this, "levelNotClaimableTextColor", Color::Yellow};
    Setting<Color> _levelMaxTextColor{this, "levelMaxTextColor", Color::Yellow};
    Setting<Color> _levelClaimableBarColor{this, "levelClaimableBarColor", Color::Green};
    Setting<Color> _levelNotClaimableBarColor{this, "levelNotClaimableBarColor", Color::Yellow};
    Setting<Color> _levelMaxBarColor{this, "levelMaxBarColor", Color::Yellow};
};

} // namespace Trelk::Core::inline Views
