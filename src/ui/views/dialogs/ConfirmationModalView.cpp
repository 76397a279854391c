/*
 * Fills in a question, runs the callback of the chosen answer and then destroys the dialog.
 * Initialize has to come first, as it stores the callbacks.
 */
#include "ui/views/dialogs/ConfirmationModalView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ConfirmationModalView, HandleOK, HandleClose);

void ConfirmationModalView::Initialize(const std::string& header, Options options) {
    if (!options.HasCallbacks()) {
        throw std::logic_error("confirmation options has no callbacks");
    }
    _okText.SetText(options.okButtonText);
    _cancelText.SetText(options.cancelButtonText);
    _headerText.SetText(header);
    _bodyText.SetActive(!options.bodyText.empty());
    _bodyText.SetText(options.bodyText);
    // Moved last, because the lines above still read from it.
    _options = std::move(options);
}

void ConfirmationModalView::HandleOK() {
    Answer(_options.okCallback);
}

void ConfirmationModalView::HandleClose() {
    Answer(_options.cancelCallback);
}

void ConfirmationModalView::Answer(const std::function<void()>& callback) const {
    // One callback may be empty, and its answer then just closes the dialog.
    if (callback && !GetNode().IsBeingDestroyed()) {
        Guarded(callback);
    }
    Destroy();
}

} // namespace Trelk::Core::inline Views
