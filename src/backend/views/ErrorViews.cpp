/*
 * Gives the error modals their button actions and registers those actions with the engine. Closing
 * reports through OnClose, and the version modal picks its action and its hint by platform.
 */
#include "backend/views/ErrorViews.h"

#include "app/models/Configurations.h"
#include "platform/kits/Device.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ErrorMessageView, Close);
HALVORA_COMPONENT(MaintenanceModeModalView, Close);
HALVORA_COMPONENT(VersionErrorModalView, Close, OpenStorePage);

void ErrorView::Close() {
    // Listeners are told first, while the view still exists.
    OnClose.Raise();
    Destroy();
}

void ErrorMessageView::Initialize(const std::string& headline, const std::string& body) {
    _headline->SetPlainText(headline);
    _body->SetPlainText(body);
}

void MaintenanceModeModalView::Close() {
    OnClose.Raise();
    // This modal stays on screen and can be pressed again, so the listeners are dropped after the
    // first press to hear of it only once.
    OnClose.UnsubscribeAll();
}

void VersionErrorModalView::OpenStorePage() {
    switch (_device.Platform) {
    case DevicePlatform::Web:
        _device.PageReloadRequested.Raise();
        _updateText->SetText(*_webUpdateText);
        break;
    case DevicePlatform::Android:
        _device.OpenUrl(_links.AndroidStore);
        _updateText->SetText(*_androidUpdateText);
        break;
    case DevicePlatform::IOS:
        _device.OpenUrl(_links.IOSStore);
        _updateText->SetText(*_iOSUpdateText);
        break;
    case DevicePlatform::Desktop:
        break;
    }
}

} // namespace Trelk::Core::inline Views
