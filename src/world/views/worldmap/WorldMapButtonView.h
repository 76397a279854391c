#pragma once

#include "platform/engine/Component.h"

namespace Trelk {
class SignalBus;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class PageModel;
class WorldMapConfigurationModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {

class ButtonView;
class LevelRenderer;

/// The navigation's way to the world map, usable once the player has a spot; on the map it leads back to it.
class WorldMapButtonView : public Component {
public:
    WorldMapButtonView(PageModel& pages, const AccountModel& account, WorldMapConfigurationModel& configuration,
                       SignalBus& signalBus);

    void OnButtonClicked();

private:
    void Start() override;

    PageModel& _pages;
    const AccountModel& _account;
    WorldMapConfigurationModel& _configuration;
    SignalBus& _signalBus;
    Child<LevelRenderer> _levelRenderer{this, "levelRenderer"};
    Child<ButtonView> _button{this, "button"};
};

/// The celebration of the player's spot.
class ClaimWorldMapSpotModal : public Component {
public:
    void Initialize(std::function<void()> onClose) const;
};

} // namespace Trelk::Core::inline Views
