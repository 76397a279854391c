/*
 * Builds one row for each available resource and remembers its node by symbol. The base list calls
 * CreateRow and the two row hooks, which keep _views in step with the rows, and
 * GetResourceTransform reads that map to find a place on screen.
 */
#include "ui/views/resources/PlayerResourceBarView.h"

#include "state/models/AvailableResourceModel.h"
#include "state/models/IEventSchedule.h"
#include "ui/factories/ResourceFactory.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(PlayerResourceBarView);

PlayerResourceBarView::PlayerResourceBarView(ResourceFactory& resourceFactory,
                                             AvailableResourceModel& availableResourceModel, AccountModel& accountModel,
                                             IEventSchedule& events)
    : _resourceFactory(resourceFactory),
      _availableResourceModel(availableResourceModel),
      _accountModel(accountModel),
      _events(events) {}

void PlayerResourceBarView::Initialize() {
    // The qualified name is needed because this class's own Initialize hides the one of the base.
    ReactiveListView::Initialize(_availableResourceModel.Resources);
}

Node PlayerResourceBarView::GetResourceTransform(const std::string& symbol) const {
    // Coins have a display of their own, so they are answered before the rows are searched.
    if (symbol == "COIN") {
        return _zibCoinView;
    }
    const auto row = _views.find(symbol);
    // A row that exists but is switched off is passed over as well.
    return row != _views.end() && row->second.IsActive() ? row->second : GetNode();
}

Ref<AccountResourceView> PlayerResourceBarView::CreateRow(const Model& model) {
    const std::string& symbol = model->Symbol.Value();
    const bool isEventResource = _events.IsEventSymbol(symbol);
    return _resourceFactory.CreateNonInteractableAccountResource(_accountModel, symbol, RowParent(), isEventResource);
}

void PlayerResourceBarView::OnRowAdded(const Ref<AccountResourceView>& row, const Model& model) {
    _views[model->Symbol.Value()] = row.GetNode();
}

bool PlayerResourceBarView::OnRowRemoved(const Ref<AccountResourceView>&, const Model& model) {
    // Rows are keyed by the model's symbol, so it has to be the same here as when the row was
    // added.
    _views.erase(model->Symbol.Value());
    return true;
}

} // namespace Trelk::Core::inline Views
