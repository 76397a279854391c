/*
 * Shows the in-progress state until Finish swaps it for the finished one, after which a tap
 * destroys the component.
 */
#include "chain/views/wallet/SmartAccountCreationView.h"

#include "app/utils/TrelkInput.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(SmartAccountCreationView);

void SmartAccountCreationView::Awake() {
    _inProgressState->SetActive(true);
    _finishedState->SetActive(false);
}

void SmartAccountCreationView::Finish() {
    // A repeated call ends here, so the tap is subscribed to once.
    if (std::exchange(_finished, true)) {
        return;
    }
    _inProgressState->SetActive(false);
    _finishedState->SetActive(true);
    TrelkInput::OnTap().Subscribe(Life(), [this] { Close(); });
}

} // namespace Trelk::Core::inline Views
