/*
 * Destroys its node ten seconds after Start, whatever it is showing then.
 */
#include "ui/views/effects/KonfettiView.h"

#include "ui/utils/UIExtensions.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(KonfettiView);

void KonfettiView::Start() {
    DestroyAfter(GetNode(), Seconds(10));
}

} // namespace Trelk::Core::inline Views
