/*
 * Prepares the local notifications: it builds a configuration holding the texts of four
 * placements, then binds it together with the Android client and the controller. The configuration
 * is a ready-made instance, while the other two are left to the container to construct.
 */
#include "app/installers/GameInstaller.h"

#include "app/utils/Localization.h"
#include "engagement/clients/NotificationClient.h"
#include "engagement/controllers/NotificationController.h"
#include "engagement/models/LocalNotificationConfiguration.h"

namespace Trelk::Core::inline Installers::GameInstaller {
namespace {

std::shared_ptr<LocalNotificationConfiguration> MakeLocalNotifications() {
    std::vector<LocalNotification> notifications;
    // Each name serves as placement, as id and as part of the text keys: "minecomplete" looks up
    // "notification.minecomplete.title" and "notification.minecomplete.message". A new name
    // therefore needs both texts.
    for (const char* placement : {"factorycomplete", "minecomplete", "energyfulled", "areacleared"}) {
        const std::string key = std::string("notification.") + placement;
        notifications.push_back({.Placement = placement,
                                 .Id = placement,
                                 .Title = Localization::GetLocalizedString(key + ".title"),
                                 .Message = Localization::GetLocalizedString(key + ".message")});
    }
    return std::make_shared<LocalNotificationConfiguration>(std::move(notifications));
}

} // namespace

void InstallNotificationConfiguration(Container& container) {
    // In the order of creation.
    container.BindInstance(MakeLocalNotifications());
    container.Bind<AndroidNotificationClient>().As<INotificationClient>();
    container.Bind<NotificationController>().As<IAreaClearedNotifier>().Eager();
}

} // namespace Trelk::Core::inline Installers::GameInstaller
