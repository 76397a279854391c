/*
 * Opens web addresses from two kinds of node: a button with one configured address, and a text
 * that may hold several links. A button can also take its address from the game links model once
 * that is initialized.
 */
#include "ui/views/controls/Link.h"

#include "platform/kits/Device.h"
#include "platform/text/Strings.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(Link);

void Link::Start() {
    GetNode().Require<Button>().OnClick(Life(), [this] { Open(); });
    if (*_predefinedLinkType != GameLinkType::None) {
        _gameLinksModel->IsInitialized.Observe().Where(std::identity()).Subscribe(Life(), [this] {
            TakePredefinedLink();
        });
    }
}

void Link::TakePredefinedLink() {
    // A blank entry in the model leaves the configured address in place.
    if (const std::string link = _gameLinksModel->GetLink(*_predefinedLinkType); !IsBlank(link)) {
        *URL = link;
    }
}

void Link::Open() const {
    if (IsBlank(*URL)) {
        Log::Warning("Attempt to open an empty URL");
    } else {
        _device.OpenUrl(*URL);
    }
}

/// Opens the links that the text on its node holds.
class TextWithUrlLinkView : public Component {
public:
    explicit TextWithUrlLinkView(Device& device) : _device(device) {}

    /// The point is the text's own.
    void OnPointerClick(float x, float y) const {
        // An empty answer means that the click hit no link.
        if (const auto link = GetNode().Call("linkAt", {x, y}).As<std::string>(); !link.empty()) {
            _device.OpenUrl(link);
        }
    }

private:
    Device& _device;
};

HALVORA_COMPONENT(TextWithUrlLinkView, OnPointerClick);

} // namespace Trelk::Core::inline Views
