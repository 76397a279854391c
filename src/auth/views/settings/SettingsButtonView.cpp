/*
 * Turns a click on the button into a settings modal, built by the injected factory, and keeps no
 * state between clicks.
 */
#include "auth/factories/SettingsModals.h"

namespace Trelk::Core::inline Views {

/// Opens the settings.
class SettingsButtonView : public Component {
public:
    explicit SettingsButtonView(ModalFactory& modalFactory) : _modalFactory(modalFactory) {}

    void HandleClick() { CreateSettingsView(_modalFactory); }

private:
    ModalFactory& _modalFactory;
};

HALVORA_COMPONENT(SettingsButtonView, HandleClick);

} // namespace Trelk::Core::inline Views
