/*
 * Adds the scene's share of the error handlers; the project's share comes from
 * ErrorHandlerInstaller::InstallBindings() in project/Backend.cpp.
 */
#include "app/root/GameInstaller.h"

#include "backend/installers/BackendInstaller.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallErrorHandlers(Container& container) {
    ErrorHandlerInstaller::InstallSceneBindings(container);
}

} // namespace Trelk::Core::inline Installers::GameInstaller
