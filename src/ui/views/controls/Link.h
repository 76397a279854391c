#pragma once

#include "app/models/GameLinksModel.h"
#include "platform/engine/Component.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Views {

/// Opens an address in the browser when its button is clicked.
class Link : public Component {
public:
    Link(Device& device, IfBound<GameLinksModel> gameLinksModel) : _device(device), _gameLinksModel(gameLinksModel) {}

    Setting<std::string> URL{this, "url", ""};

private:
    void Start() override;
    void TakePredefinedLink();
    void Open() const;

    Device& _device;
    IfBound<GameLinksModel> _gameLinksModel;
    Setting<GameLinkType> _predefinedLinkType{this, "predefinedLinkType", GameLinkType::None};
};

} // namespace Trelk::Core::inline Views
