/*
 * Runs a countdown each time the component is enabled: the reload button and its message are
 * hidden, the remaining seconds are rewritten once per second, and at the end the countdown gives
 * way to the button and message. Nothing here watches the connection, so whoever enables this view
 * must also take it away.
 */
#include "platform/engine/Component.h"
#include "platform/localisation/Texts.h"
#include "platform/numerics/Math.h"
#include "platform/text/Format.h"

namespace Trelk::Core::inline Views {

/// Gives the connection a few seconds to return before it offers a reload.
class ConnectionLostCountdownView : public Component {
    void OnEnable() override { CountDown(); }

    Routine CountDown() {
        ShowReload(false);
        // The default of 5 shows 5, 4, 3, 2, 1. A setting of 2.5 rounds up to 3, 2, 1 and lasts
        // three seconds; zero or less offers the reload at once.
        for (float remaining = *_countdownTime; remaining > 0; remaining -= 1) {
            const std::string& message = *_countdownMessage;
            _countdownText->SetText(
                Format(Texts::Has(message) ? Texts::Get(message) : message, Math::CeilToInt(remaining)));
            co_await Delay(Seconds(1));
        }
        ShowReload(true);
    }

    void ShowReload(bool shown) const {
        _reloadButton->SetActive(shown);
        _countdownTextObject->SetActive(!shown);
        _message->SetActive(shown);
    }

    OptionalChild<> _reloadButton{this, "reloadButton"};
    OptionalChild<> _countdownTextObject{this, "countdownTextObject"};
    OptionalChild<> _message{this, "message"};
    OptionalChild<Text> _countdownText{this, "countdownText"};
    Setting<float> _countdownTime{this, "countdownTime", 5};
    /// A text, or the key of one.
    Setting<std::string> _countdownMessage{this, "countdownMessage", "Wait for {0} seconds"};
};

HALVORA_COMPONENT(ConnectionLostCountdownView);

} // namespace Trelk::Core::inline Views
