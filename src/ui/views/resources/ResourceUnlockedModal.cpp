/*
 * Shows the name and icon of a resource and hands the celebration view on the same node a callback
 * that fires the closing signal.
 */
#include "ui/views/resources/ResourceUnlockedModal.h"

#include "app/signals/Signals.h"
#include "ui/views/effects/CelebrationModalView.h"
#include "ui/views/resources/RecipeTitleView.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ResourceUnlockedModal);

ResourceUnlockedModal::ResourceUnlockedModal(SignalBus& signalBus) : _signalBus(signalBus) {}

void ResourceUnlockedModal::Initialize(const std::string& symbol) {
    _recipeTitleView->Initialize(symbol);
    _resourceRenderer->RenderSymbol(symbol);
    // The symbol is copied into the callback, because the caller's string may be gone when it
    // runs.
    GetNode().Require<CelebrationModalView>()->Initialize(
        [this, symbol] { _signalBus.Fire(ResourceUnlockedModalClosedSignal{symbol}); });
}

} // namespace Trelk::Core::inline Views
