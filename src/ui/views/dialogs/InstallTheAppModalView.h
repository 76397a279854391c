#pragma once

#include "app/models/Configurations.h"
#include "platform/engine/Component.h"
#include "ui/views/IMessageView.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Views {

/// Points a player of the web build to the two stores.
class InstallTheAppModalView : public Component, public IMessageView {
public:
    InstallTheAppModalView(Device& device, const LinksConfiguration& links) : _device(device), _links(links) {}

    void OpenGooglePlayStore();
    void OpenAppStore();
    void Close() override { Destroy(); }

private:
    Device& _device;
    const LinksConfiguration& _links;
};

} // namespace Trelk::Core::inline Views
