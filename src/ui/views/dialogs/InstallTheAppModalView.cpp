/*
 * Opens the Android or iOS store address from the links configuration; neither choice closes the
 * dialog, which waits for Close.
 */
#include "ui/views/dialogs/InstallTheAppModalView.h"

#include "platform/kits/Device.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(InstallTheAppModalView, OpenGooglePlayStore, OpenAppStore);

void InstallTheAppModalView::OpenGooglePlayStore() {
    _device.OpenUrl(_links.AndroidStore);
}

void InstallTheAppModalView::OpenAppStore() {
    _device.OpenUrl(_links.IOSStore);
}

} // namespace Trelk::Core::inline Views
