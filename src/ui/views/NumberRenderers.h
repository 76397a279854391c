#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IRenderer.h"

namespace Trelk::Core::inline Views {

// Each of these hides its node for a value of 0 or less.

/// A level, as plain digits.
class LevelRenderer : public Component, public IRenderer<int> {
public:
    void Render(const int& level) override;

private:
    Child<Text> _levelText{this, "levelText"};
};

/// Experience to be gained: "+1.5k".
class XpRenderer : public Component, public IRenderer<float> {
public:
    void Render(const float& xp) override;

private:
    Child<Text> _experienceText{this, "experienceText"};
};

/// A fraction off: "-25%".
class DiscountRenderer : public Component, public IRenderer<float> {
public:
    void Render(const float& discount) override;

    Setting<bool> ClampDiscountPercentage{this, "clampDiscountPercentage", true};

private:
    Child<Text> _discountLabel{this, "discountLabel"};
    Setting<std::string> _prefix{this, "prefix", "-"};
};

} // namespace Trelk::Core::inline Views
