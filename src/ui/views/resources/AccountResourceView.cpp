/*
 * Follows the selected symbol and renders the amount of the matching resource. A change of symbol
 * runs Follow, which swaps the one amount subscription; a click fires a signal with the latest
 * symbol.
 */
#include "ui/views/resources/AccountResourceView.h"

#include "app/signals/Signals.h"
#include "state/models/ResourceModel.h"
#include "ui/views/resources/ResourceRenderer.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(AccountResourceView, HandleClick);

void AccountResourceView::Initialize(const ObservableList<std::shared_ptr<ResourceModel>>& resources,
                                     const Property<std::string>& selectedResource) {
    if (std::exchange(_init, true)) {
        throw std::logic_error("Attempted to initialize twice");
    }
    // The list is captured by reference, so it must outlive this subscription.
    selectedResource.Subscribe(Life(), [this, &resources](const std::string& symbol) {
        _symbol = symbol;
        Follow(GetBySymbol(resources, symbol));
    });
}

void AccountResourceView::Follow(const std::shared_ptr<ResourceModel>& resource) {
    if (!resource) {
        throw std::out_of_range(fmt::format("The account holds no {}", _symbol));
    }
    // Without this, the resource selected before would go on drawing its amount over the new one.
    _amountSub.Dispose();
    _amountSub = resource->Amount.Subscribe(
        Life(), [renderer = GetNode().Require<ResourceRenderer>(), resource] { renderer->Render(resource); });
}

void AccountResourceView::HandleClick() const {
    _signalBus.TryFire(AccountResourceClicked{_symbol});
}

} // namespace Trelk::Core::inline Views
