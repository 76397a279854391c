#pragma once

#include "platform/debug/DebugOptions.h"
#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// One option of the debug panel: a number or text field, a switch, or a button.
class DebugOptionRowView : public Component {
public:
    void Initialize(DebugOption option);

    /// Takes the field's text, when it differs from what was shown or `evenUnchanged`: the option changes when the
    /// text reads as its kind, and otherwise the field shows that it does not.
    void Apply(bool evenUnchanged);

private:
    void Show();

    Child<Text> _name{this, "name"};
    Child<InputField> _field{this, "field"};
    Child<Toggle> _toggle{this, "toggle"};
    Child<Button> _button{this, "button"};
    DebugOption _option;
    std::string _shown;
};

/// The debug panel: the registered options under their category names.
class DebugPanelView : public Component {
public:
    explicit DebugPanelView(DebugOptions& options) : _options(options) {}

    void Close() const { Destroy(); }

private:
    void Awake() override;
    void Build() const;

    DebugOptions& _options;
    Child<> _rows{this, "rows"};
    Setting<Template> _heading{this, "heading"};
    Setting<Template> _row{this, "row"};
};

} // namespace Trelk::Core::inline Views
