#pragma once

#include "bots/views/DebugPanelView.h"
#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Factories {

inline Task<Ref<DebugPanelView>> OpenDebugPanel(ModalFactory& modals) {
    return modals.CreateModal<DebugPanelView>(Template("bots/DebugPanel"));
}

} // namespace Trelk::Core::inline Factories
