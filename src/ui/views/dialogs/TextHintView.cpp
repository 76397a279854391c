/*
 * A click on the trigger's button replaces its hint with a new one, which destroys itself after a
 * set time.
 */
#include "ui/views/dialogs/TextHintView.h"

#include "ui/factories/CommonModals.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(TextHintView);
HALVORA_COMPONENT(TriggerTextHintView, UpdateText);

void TextHintView::Initialize(const std::string& message, float destroyTime) {
    UpdateText(message);
    // A later UpdateText does not restart this timer: at 5 seconds, a text changed at second 4
    // shows for one more.
    After(Seconds(destroyTime), Life(), [this] { Destroy(); });
}

void TextHintView::UpdateText(const std::string& message) const {
    _text.SetText(message);
}

void TriggerTextHintView::Start() {
    GetNode().Require<Button>().OnClick(Life(), [this] {
        if (Enabled) {
            ShowHint();
        }
    });
}

Task<> TriggerTextHintView::ShowHint() {
    // The hint of an earlier click may still be showing.
    _currentInstance.GetNode().Destroy();
    _currentInstance = co_await CreateTextHint(_modalFactory, *Message, *_destroyTime);
}

void TriggerTextHintView::UpdateText(const std::string& message) {
    *Message = message;
    if (_currentInstance) {
        _currentInstance->UpdateText(message);
    }
}

} // namespace Trelk::Core::inline Views
