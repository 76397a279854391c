/*
 * Opens the debug panel as a modal made from its template and passes on the modal factory's task.
 */
#include "bots/factories/DebugPanelModals.h"

#include "bots/views/DebugPanelView.h"
#include "ui/factories/ModalFactory.h"

namespace Trelk::Core::inline Factories {

Task<Ref<DebugPanelView>> OpenDebugPanel(ModalFactory& modals) {
    return modals.CreateModal<DebugPanelView>(Template("bots/DebugPanel"));
}

} // namespace Trelk::Core::inline Factories
