/*
 * Loads the stored record once, at construction, then answers lookups from memory and saves the
 * whole record when a symbol is added.
 */
#pragma once

#include "app/clients/DataPersistingClient.h"
#include "state/dtos/StoredDTOs.h"
#include "state/models/AvailableResourceModel.h"

namespace Trelk::Core::inline Clients {

/// Remembers across restarts which resources the player has been shown.
class UnlockClient : public IUnlockedSymbols {
public:
    explicit UnlockClient(IDataPersistingClient<UnlockDTO>& store)
        : _store(store), _record(store.Load().value_or(UnlockDTO())) {}

    bool HasUnlockedSymbol(std::string_view symbol) const override {
        return std::ranges::count(_record.UnlockedSymbols, symbol) > 0;
    }

    // A symbol that is already in the record is skipped, so a repeat neither adds a duplicate nor
    // causes a save.
    void AddUnlockedSymbol(const std::string& symbol) override {
        if (!HasUnlockedSymbol(symbol)) {
            _record.UnlockedSymbols.push_back(symbol);
            _store.Save(_record);
        }
    }

private:
    IDataPersistingClient<UnlockDTO>& _store;
    UnlockDTO _record;
};

} // namespace Trelk::Core::inline Clients
