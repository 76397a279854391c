#pragma once

#include "app/clients/DataPersistingClient.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Installers {

/// Binds `IDataPersistingClient<T>` to the preference with that key.
template <class T>
void BindStored(Container& container, const char* key) {
    container.BindFactory<IDataPersistingClient<T>>(
        [key](Container& from) { return from.Create<PreferencesJSONPersistingClient<T>>(std::string(key)); });
}

} // namespace Trelk::Core::inline Installers
