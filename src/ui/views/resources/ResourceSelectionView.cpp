/*
 * Fills the list with one button per resource and writes the player's choice into a shared
 * property. Each button shows the resource in its slot, made by the factory as an on-chain or a
 * static one. A click sets the property and then closes the view.
 */
#include "ui/views/resources/ResourceSelectionView.h"

#include "app/utils/StringExtensions.h"
#include "state/models/ResourceModel.h"
#include "ui/factories/ResourceFactory.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ResourceSelectionView, Close);

void ResourceSelectionView::Initialize(const std::vector<std::shared_ptr<ResourceModel>>& models,
                                       const std::shared_ptr<Property<std::string>>& selectedSymbol, bool onChain) {
    for (const auto& resource : models) {
        const std::string& symbol = resource->Symbol.Value();
        const auto choice = Instantiate<Button>(*_choice, _listRoot);
        choice.SetName("Choice_" + symbol);
        choice.Set("text", CapitalizeFirstLetter(symbol));
        // Read once, while the list is built.
        choice.Set("checked", symbol == selectedSymbol->Value());
        // The shared pointer and the symbol are captured by value, so the handler can use them
        // after Initialize has returned.
        choice.OnClick(Life(), [this, selectedSymbol, symbol] {
            selectedSymbol->Set(symbol);
            Close();
        });

        const auto slot = choice.Get("slot").As<Node>();
        if (onChain) {
            _factory.CreateOnChainResource(resource, slot);
        } else {
            _factory.CreateStaticResource(resource, slot);
        }
    }
}

} // namespace Trelk::Core::inline Views
