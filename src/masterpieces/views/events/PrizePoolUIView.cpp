/*
 * Shows the prize pool's amount and symbol and plays the banner in and out. Visibility goes
 * through the controller: the camera's view type sets it there, and the model's change comes back
 * to ShowBanner.
 */
#include "masterpieces/views/events/PrizePoolUIView.h"

#include "masterpieces/controllers/PrizePoolController.h"
#include "town/views/CameraView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(PrizePoolUIView);

std::string PrizePoolUIView::FormatAmount(const std::string& digits) {
    // The sign is split off before grouping; counted as a digit it would turn -123 into
    // "-,123.00".
    const bool negative = !digits.empty() && digits.front() == '-';
    const std::string whole = negative ? digits.substr(1) : digits;
    std::string grouped;
    for (std::size_t index = 0; index < whole.size(); ++index) {
        // A comma goes in where the digits left are a multiple of three: for "1234567" at index 1
        // (six left) and index 4 (three left), which gives "1,234,567.00".
        if (index > 0 && (whole.size() - index) % 3 == 0) {
            grouped += ',';
        }
        grouped += whole[index];
    }
    return (negative ? "-" : "") + grouped + ".00";
}

void PrizePoolUIView::Awake() {
    // Hidden until the first show, as a hide never starts the drawing.
    GetNode().SetDrawn(false);
}

void PrizePoolUIView::Start() {
    auto& model = _controller.Model;
    model.Amount.Subscribe(
        Life(), [this](const BigInteger& amount) { _prizePoolTextField.SetText(FormatAmount(amount.ToString())); });
    model.Symbol.Subscribe(Life(), [this](const std::string& symbol) { _prizePoolSymbolTextField.SetText(symbol); });
    model.IsVisible.Subscribe(Life(), [this](bool visible) { ShowBanner(visible); });
    // With the switch off the camera is not subscribed to, so its view changes cannot bring the
    // banner back.
    if (!*_showPrizePool) {
        _controller.ChangeVisibility(false);
        return;
    }
    _camera.OnCameraViewTypeChanged.Subscribe(
        Life(), [this](CameraViewType type) { _controller.ChangeVisibility(type == CameraViewType::EventMap); });
}

// The hide clip leaves the banner drawn: it fades the banner out by itself.
void PrizePoolUIView::ShowBanner(bool visible) const {
    if (visible) {
        GetNode().SetDrawn(true);
    }
    Animator(GetNode()).Play(visible ? *_showAnimation : *_hideAnimation);
}

} // namespace Trelk::Core::inline Views
