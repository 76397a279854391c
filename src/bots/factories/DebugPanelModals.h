/*
 * Declares the debug panel's opener with forward declarations alone, sparing its callers the
 * view's header.
 */
#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Node.h"

namespace Trelk::Core::inline Views {
class DebugPanelView;
}

namespace Trelk::Core::inline Factories {

class ModalFactory;

Task<Ref<DebugPanelView>> OpenDebugPanel(ModalFactory& modals);

} // namespace Trelk::Core::inline Factories
