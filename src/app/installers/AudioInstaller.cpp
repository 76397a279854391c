/*
 * Registers SoundManager by type, so that the container supplies its mixer, settings and
 * application.
 */
#include "app/installers/AudioInstaller.h"

#include "app/controllers/SoundManager.h"

namespace Trelk::Core::inline Installers::AudioInstaller {

void InstallBindings(Container& container) {
    container.Bind<SoundManager>();
}

} // namespace Trelk::Core::inline Installers::AudioInstaller
