/*
 * Builds the debug panel from the registered options and rebuilds it whenever they change. Each
 * row shows one of three controls, chosen from the option's kind, and writes the user's input back
 * to the option. The text last taken or shown is remembered, so that leaving a field untouched
 * sends nothing.
 */
#include "bots/views/DebugPanelView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(DebugOptionRowView);
HALVORA_COMPONENT(DebugPanelView, Close);

void DebugOptionRowView::Initialize(DebugOption option) {
    _option = std::move(option);
    GetNode().SetName(_option.Name);
    _name->SetPlainText(_option.Name);
    // A button is ruled out first, so its value is never asked for.
    const bool isToggle = !_option.IsButton() && std::holds_alternative<bool>(_option.Get());
    _button->SetActive(_option.IsButton());
    _toggle->SetActive(isToggle);
    _field->SetActive(!_option.IsButton() && !isToggle);
    GetNode().Set("secret", _option.IsSecret);
    GetNode().Set("numeric", !_option.IsButton() && !isToggle && !std::holds_alternative<std::string>(_option.Get()));
    if (_option.IsButton()) {
        _button->Set("text", _option.Name);
        _button->OnClick(Life(), [this] { _option.Press(); });
    } else if (isToggle) {
        _toggle->OnChanged(Life(), [this](bool on) {
            _option.Set(on);
            // Reads the option back, so the switch shows the value it really holds after the
            // change.
            Show();
        });
    } else {
        // Return applies the text even when it is the one shown, so that a cheat can be sent again as it stands.
        _field->OnSubmit(Life(), [this](const std::string&) { Apply(true); });
        _field->OnFocusChanged(Life(), [this](bool focused) {
            if (!focused) {
                Apply(false);
            }
        });
    }
    Show();
}

// Return followed by loss of focus applies a text once, since the first call has stored it as
// shown.
void DebugOptionRowView::Apply(bool evenUnchanged) {
    const std::string text = _field->GetText();
    if (text == _shown && !evenUnchanged) {
        return;
    }
    try {
        // The present value tells the parser which kind to read. Text that does not parse leaves
        // the option and the remembered text alone, so losing focus tries it again.
        _option.Set(ParseDebugValue(_option.Get(), text));
        _shown = text;
        GetNode().Set("invalid", false);
    } catch (const std::invalid_argument&) {
        GetNode().Set("invalid", true);
    }
}

void DebugOptionRowView::Show() {
    if (_option.IsButton()) {
        return;
    }
    const DebugValue value = _option.Get();
    if (const bool* on = std::get_if<bool>(&value)) {
        // Showing a value must not notify, or it would come back as a change by the user.
        _toggle->SetOnWithoutNotify(*on);
        return;
    }
    _shown = DebugValueText(value);
    _field->SetTextWithoutNotify(_shown);
}

void DebugPanelView::Awake() {
    Build();
    _options.Changed.Subscribe(Life(), [this] { Build(); });
}

void DebugPanelView::Build() const {
    // Old rows go first, together with any text typed in them but not yet applied.
    _rows.DestroyChildren();
    const auto options = _options.All();
    for (const auto& category : _options.Categories()) {
        Text(Instantiate(*_heading, _rows).GetComponentInChildren<Text>()).SetPlainText(category);
        for (const auto& option : options) {
            if (option.Category == category) {
                Instantiate<DebugOptionRowView>(*_row, _rows)->Initialize(option);
            }
        }
    }
}

} // namespace Trelk::Core::inline Views
