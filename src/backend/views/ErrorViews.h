#pragma once

#include "backend/factories/ErrorModalFactory.h"
#include "platform/engine/Component.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Models {
struct LinksConfiguration;
}

namespace Trelk::Core::inline Views {

/// A modal of the error canvas. Closing tells its listeners, then removes it.
class ErrorView : public Component, public IErrorView {
public:
    void Close() override;
    LifetimeToken Presence() const override { return Life(); }
};

/// Says what went wrong.
class ErrorMessageView : public ErrorView {
public:
    void Initialize(const std::string& headline, const std::string& body);

private:
    Child<Text> _headline{this, "headline"};
    Child<Text> _body{this, "body"};
};

/// Stops the game during maintenance. It stays up until the reload that its button asks for takes it away.
class MaintenanceModeModalView : public ErrorView {
public:
    void Close() override;
};

/// Sends the player to the latest version of the game.
class VersionErrorModalView : public ErrorView {
public:
    VersionErrorModalView(Device& device, const LinksConfiguration& links) : _device(device), _links(links) {}

    void OpenStorePage();

private:
    Device& _device;
    const LinksConfiguration& _links;
    Child<Text> _updateText{this, "updateText"};
    Setting<std::string> _iOSUpdateText{this, "iOSUpdateText",
                                        "Please download the latest version<br>on the App Store."};
    Setting<std::string> _androidUpdateText{this, "androidUpdateText",
                                            "Please get the latest version<br>on Google Play."};
    Setting<std::string> _webUpdateText{this, "webUpdateText", "Please refresh the page<br>to get the latest version."};
};

} // namespace Trelk::Core::inline Views
