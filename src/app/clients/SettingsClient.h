/*
 * Declares a client that hands out one shared settings model, created on first request; changes
 * made before Initialize trigger no save.
 */
#pragma once

#include "app/clients/DataPersistingClient.h"
#include "app/converters/SettingsConverter.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Clients {

/// Loads the settings, and stores them whenever one changes.
class SettingsClient : public Owner, public IInitializable {
public:
    SettingsClient(IDataPersistingClient<SettingsDTO>& store, const SettingsConverter& converter)
        : _store(store), _converter(converter) {}

    std::shared_ptr<SettingsModel> GetSettingsModel();
    void Initialize() override;

private:
    void StoreData();

    // The store and the converter are held by reference and must outlive this client.
    IDataPersistingClient<SettingsDTO>& _store;
    const SettingsConverter& _converter;
    // Null until GetSettingsModel first runs; StoreData dereferences it unchecked.
    std::shared_ptr<SettingsModel> _model;
};

} // namespace Trelk::Core::inline Clients
