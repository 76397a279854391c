#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Views {

/// A number of skill points.
class WorkshopSkillPointRenderer : public Component, public IRenderer<int> {
public:
    void Render(const int& skillPoints) override { _label.SetText(std::to_string(skillPoints)); }

private:
    Child<Text> _label{this, "label"};
};

} // namespace Trelk::Core::inline Views
