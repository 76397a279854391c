/*
 * Shows plain text and copies whatever the text control holds at the moment the copy is asked for.
 */
#include "ui/views/controls/CopyTextView.h"

#include "platform/kits/Device.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(CopyTextView, CopyToClipboard);

void CopyTextView::SetText(const std::string& text) const {
    _text.SetPlainText(text);
}

void CopyTextView::CopyToClipboard() const {
    _device.SetClipboard(_text.GetText());
}

} // namespace Trelk::Core::inline Views
