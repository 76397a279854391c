/*
 * Fills the three texts of the modal and holds one callback, which Close runs before it destroys
 * the modal.
 */
#include "ui/views/dialogs/NotificationModalView.h"

#include "app/utils/Localization.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(NotificationModalView, Close);

void NotificationModalView::Initialize(const std::string& header, const std::string& body,
                                       const std::string& buttonText, std::function<void()> onCloseCallback) {
    _buttonText.SetText(buttonText.empty() ? Localization::GetLocalizedString("kit_close") : buttonText);
    _headerText.SetText(header);
    _bodyText.SetText(body);
    _onCloseCallback = std::move(onCloseCallback);
}

void NotificationModalView::Close() {
    // The member is emptied before the call, so a callback that itself calls Close is not run
    // again.
    if (const auto callback = std::exchange(_onCloseCallback, nullptr)) {
        Guarded(callback);
    }
    Destroy();
}

} // namespace Trelk::Core::inline Views
