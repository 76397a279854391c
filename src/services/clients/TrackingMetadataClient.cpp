/*
 * Restores the tracking flag from the store, then saves the model whenever the flag's subscription
 * fires.
 */
#include "services/clients/TrackingMetadataClient.h"

namespace Trelk::Core::inline Clients {

void TrackingMetadataClient::Initialize() {
    if (const auto stored = _store.Load()) {
        _model.UpdateFrom(*_converter.Convert(*stored));
    }
    // Subscribing comes after the load, so that a default cannot be saved over the stored flag
    // first.
    _model.IsFirstShopVisitTracked.Subscribe(Life(), [this] { StoreData(); });
}

void TrackingMetadataClient::StoreData() {
    _store.Save(_converter.Convert(_model));
}

} // namespace Trelk::Core::inline Clients
