#pragma once

#include "app/clients/DataPersistingClient.h"
#include "chain/converters/WatchTokensConverter.h"

namespace Trelk::Core::inline Clients {

/// Keeps the list of watched tokens on the device: loaded once, and saved whenever it grows or shrinks.
class WatchTokensClient : public Owner {
public:
    WatchTokensClient(IDataPersistingClient<WatchTokensDTO>& store, WatchTokensModel& model,
                      const WatchTokensConverter& converter)
        : _store(store), _model(model), _converter(converter) {}

    void InitializeData();
    void StoreData();

private:
    IDataPersistingClient<WatchTokensDTO>& _store;
    WatchTokensModel& _model;
    const WatchTokensConverter& _converter;
    bool _loadedData = false;
};

} // namespace Trelk::Core::inline Clients
