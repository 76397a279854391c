#pragma once

#include "platform/di/Container.h"

/// The composition root of the main scene. Each step has its file in game/. Services are initialised in the
/// order of their bindings; a class is injected as itself, and under an interface only with `.As<>()`.
namespace Trelk::Core::inline Installers::GameInstaller {

void InstallBindings(Container& container);

void InstallErrorHandlers(Container& container);
void InstallDataPersistingClients(Container& container);
void InstallConverters(Container& container);
void InstallRepositories(Container& container);
void InstallModels(Container& container);
void InstallClients(Container& container);
void InstallItemHandlers(Container& container);
void InstallControllers(Container& container);
void InstallAdMediation(Container& container);
void InstallNotificationConfiguration(Container& container);
void InstallInterface(Container& container);
void InstallItemTemplates(Container& container);
void InstallFactories(Container& container);
void InstallDeepLinks(Container& container);

} // namespace Trelk::Core::inline Installers::GameInstaller
