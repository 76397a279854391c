/*
 * Makes the SettingsModel available by way of the SettingsClient, and binds the converter and the
 * stored record beside it.
 */
#include "app/installers/SettingsInstaller.h"

#include "app/clients/SettingsClient.h"
#include "app/installers/BindStored.h"

namespace Trelk::Core::inline Installers::SettingsInstaller {

void InstallBindings(Container& container) {
    // The lambda resolves the client when a model is asked for, not now, which is why
    // SettingsClient can be bound below it.
    container.BindFactory<SettingsModel>(
        [](Container& from) { return from.Resolve<SettingsClient>().GetSettingsModel(); });
    container.Bind<SettingsClient>();
    container.Bind<SettingsConverter>();
    // Gives IDataPersistingClient<SettingsDTO> its preference key; a different key would leave
    // settings already stored under this one unread.
    BindStored<SettingsDTO>(container, DataPersistingConfig::Settings);
}

} // namespace Trelk::Core::inline Installers::SettingsInstaller
