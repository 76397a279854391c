/*
 * Loads the saved token list into the model once and, from then on, saves the model whenever its
 * token count changes.
 */
#include "chain/clients/WatchTokensClient.h"

namespace Trelk::Core::inline Clients {

void WatchTokensClient::InitializeData() {
    if (_loadedData) {
        return;
    }
    if (const auto stored = _store.Load()) {
        _model.UpdateFrom(_converter.Convert(*stored));
    }
    // Subscribed after the load, so that filling the model does not save it straight back.
    _model.Tokens().CountChanged.Subscribe(Life(), [this] { StoreData(); });
    _loadedData = true;
}

void WatchTokensClient::StoreData() {
    _store.Save(_converter.Convert(_model));
}

} // namespace Trelk::Core::inline Clients
