#pragma once

#include "platform/async/Task.h"
#include "platform/debug/DebugOptions.h"
#include "platform/di/Container.h"
#include "platform/engine/Node.h"

namespace Trelk::Core::inline Models {
struct DebugPanelConfiguration;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {
class DebugPanelView;
}

namespace Trelk::Core::inline Controllers {

/// Registers the game's option containers with the debug panel, and opens and closes it with F12, where the
/// configuration allows the panel at all.
class DebugPanelController : public IInitializable, public Owner {
public:
    DebugPanelController(Container& container, DebugOptions& options, const DebugPanelConfiguration& configuration,
                         ModalFactory& modals);

    void Initialize() override;

    Task<> Toggle();

private:
    Container& _container;
    DebugOptions& _options;
    const DebugPanelConfiguration& _configuration;
    ModalFactory& _modals;
    Ref<DebugPanelView> _panel;
    bool _isOpening = false;
};

} // namespace Trelk::Core::inline Controllers
