#include "app/installers/GameInstaller.h"

#include "auth/controllers/WalletController.h"
#include "masterpieces/controllers/EventController.h"
#include "masterpieces/controllers/ItemController.h"
#include "progression/controllers/ProficiencyController.h"
#include "progression/controllers/WorkshopController.h"
#include "backend/models/TimeProvider.h"
#include "services/controllers/FacebookTrackingController.h"

namespace Trelk::Core::inline Installers::GameInstaller {

void InstallControllers(Container& container) {
    container.Bind<FacebookTrackingController>();
    container.Bind<WorkshopController>();
    container.Bind<ProficiencyController>();
    container.Bind<ItemController>();
    container.Bind<EventController>();
    container.Bind<TimeProvider>().Eager();
    container.Bind<WalletController>();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
