/*
 * Ties the shared tracking model to its stored record, with the converter between the two.
 */
#pragma once

#include "app/clients/DataPersistingClient.h"
#include "platform/di/Container.h"
#include "services/converters/TrackingMetadataConverter.h"

namespace Trelk::Core::inline Clients {

/// Loads the tracking flags, and stores them whenever one changes.
class TrackingMetadataClient : public Owner, public IInitializable {
public:
    TrackingMetadataClient(IDataPersistingClient<TrackingMetadataDTO>& store, TrackingMetadataModel& model,
                           const TrackingMetadataConverter& converter)
        : _store(store), _model(model), _converter(converter) {}

    // Until this has run, the model holds nothing from the store, and this client saves no change
    // to it.
    void Initialize() override;

private:
    // Saves a record made from the whole model, not only from what changed.
    void StoreData();

    IDataPersistingClient<TrackingMetadataDTO>& _store;
    TrackingMetadataModel& _model;
    const TrackingMetadataConverter& _converter;
};

} // namespace Trelk::Core::inline Clients
