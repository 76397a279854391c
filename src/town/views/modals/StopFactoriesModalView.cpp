/*
 * Names the resource in the question and hands the player's answer to the stored callback.
 */
#include "town/views/modals/StopFactoriesModalView.h"

#include "app/utils/Localization.h"
#include "platform/text/Strings.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(StopFactoriesModalView, Confirm, Close);

void StopFactoriesModalView::Initialize(const std::string& symbol, std::function<void(bool)> onCloseAction) {
    _headerText.SetText(Localization::GetLocalizedString("stop_factories_modal_header", ToLower(symbol)));
    _onCloseAction = std::move(onCloseAction);
}

void StopFactoriesModalView::Answer(bool isAccepted) {
    Destroy();
    // The member is emptied before the call, so the callback runs at most once even if an answer
    // comes twice. An empty callback is skipped.
    if (const auto action = std::exchange(_onCloseAction, {})) {
        action(isAccepted);
    }
}

} // namespace Trelk::Core::inline Views
