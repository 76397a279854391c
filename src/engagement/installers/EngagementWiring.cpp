/*
 * Registers the engagement area with the container, one function for each kind of binding, so that
 * the caller decides when each kind is installed. The path of the announcements shows how the
 * kinds join: a query fragment goes into the start-up account query, a reader passes the answer to
 * the client, and the converter and the collection model are bound for turning it into state. The
 * tutorial likewise has a stored record, a converter, a model, a client and a controller. Local
 * reminders are built here as a ready instance, with their texts already localized.
 */
#include "engagement/installers/EngagementWiring.h"

#include "app/installers/BindStored.h"
#include "app/utils/Localization.h"
#include "backend/installers/StartupSlices.h"
#include "engagement/clients/AnnouncementClient.h"
#include "engagement/clients/BadgeClient.h"
#include "engagement/clients/NotificationClient.h"
#include "engagement/clients/QuestsClient.h"
#include "engagement/clients/TutorialClient.h"
#include "engagement/controllers/AnnouncementController.h"
#include "engagement/controllers/BadgeController.h"
#include "engagement/controllers/NotificationController.h"
#include "engagement/controllers/QuestsController.h"
#include "engagement/controllers/RateUsNotificationController.h"
#include "engagement/controllers/TutorialController.h"
#include "engagement/converters/TutorialConverter.h"
#include "engagement/dtos/TutorialDTO.h"
#include "engagement/installers/EngagementInstallers.h"
#include "engagement/models/AccountQuestsModel.h"
#include "engagement/models/AchievementBadgeModel.h"
#include "engagement/models/AnnouncementModels.h"
#include "engagement/models/BadgeModel.h"
#include "engagement/models/EquipmentModels.h"
#include "engagement/models/LocalNotificationConfiguration.h"
#include "engagement/models/TutorialModel.h"
#include "platform/di/Container.h"
#include "ui/factories/ItemFactory.h"

namespace Trelk::Core::inline Installers::EngagementWiring {
namespace {

// The texts are looked up once, when the list is built, and kept as plain strings. Localization
// must therefore be ready before this runs, and a later change of language does not alter them.
std::shared_ptr<LocalNotificationConfiguration> MakeLocalNotifications() {
    std::vector<LocalNotification> notifications;
    for (const char* placement : {"factorycomplete", "minecomplete", "energyfulled", "areacleared"}) {
        // For minecomplete the keys become notification.minecomplete.title and
        // notification.minecomplete.message, so a new placement needs both texts.
        const std::string key = std::string("notification.") + placement;
        // Placement is what GetLocalNotificationConfig searches by; the Id is the same word, so
        // both stay unique as long as the list above has no repeats.
        notifications.push_back({.Placement = placement,
                                 .Id = placement,
                                 .Title = Localization::GetLocalizedString(key + ".title"),
                                 .Message = Localization::GetLocalizedString(key + ".message")});
    }
    return std::make_shared<LocalNotificationConfiguration>(std::move(notifications));
}

} // namespace

void InstallDataPersistingClients(Container& container) {
    // Ties the stored record to its own entry in the persisting configuration. The record holds
    // the state by name, so renaming an enumerator makes records already stored unreadable to
    // TutorialConverter.
    BindStored<TutorialDTO>(container, DataPersistingConfig::Tutorial);
}

void InstallConverters(Container& container) {
    container.Bind<TutorialConverter>();
    container.Bind<AnnouncementConvertor>();
}

void InstallRepositories(Container& container) {
    // Bound under its interface as well, so that users can ask for IRepository; the badges'
    // repository below is bound by its concrete type alone.
    container.Bind<Repository<EquipmentDefinitionModel>>().As<IRepository<EquipmentDefinitionModel>>();
    container.Bind<Repository<BadgeModel>>();
}

void InstallModels(Container& container) {
    container.Bind<TutorialModel>();
    container.Bind<TutorialHandsModel>();
    container.Bind<AccountQuestsModel>();
    container.Bind<AnnouncementCollectionModel>();
}

void InstallClients(Container& container) {
    container.Bind<TutorialClient>();
    container.Bind<QuestsClient>().Eager();
    // Users of the badge client depend on the interface, which lets the implementation change here
    // alone.
    container.Bind<BadgeClient>().As<IBadgeClient>();
    container.Bind<AnnouncementClient>();
}

void InstallStartupSlices(Container& container) {
    // The two halves belong together: the slice adds the announcement fragments to the account
    // query, and the reader takes the announcements part of the state answer to
    // AnnouncementClient::UpdateFromResponse. Renaming the field on one side without the other
    // would leave the client with nothing to read.
    AddStartupSlices(
        container,
        {
            .Slices = {{StartupQuery::Account, 14, AnnouncementClient::AnnouncementQueryFragments()}},
            .Readers =
                {{StartupAnswer::State, 15, "announcements", {}, ReadAccount(&AnnouncementClient::UpdateFromResponse)}},
        });
}

void InstallControllers(Container& container) {
    container.Bind<TutorialController>().Eager();
    container.Bind<QuestsController>();
    container.Bind<BadgeController>();
    container.Bind<AnnouncementController>();
    container.Bind<RateUsNotificationController>();
}

void InstallFactories(Container& container) {
    // Brings in the quest rows together with the rank badges and the equipment pictures.
    QuestFactoryInstaller::InstallBindings(container);
    // A trophy has two looks, so its renderer takes two templates, one of them for the profile.
    AddItemRenderer(container, ItemRenderer::For<AchievementBadgeModel>(Template("engagement/BadgeItem"),
                                                                        Template("engagement/ProfileBadgeItem")));
}

void InstallNotificationConfiguration(Container& container) {
    // In the order of creation.
    container.BindInstance(MakeLocalNotifications());
    // Binds the Android implementation under the general interface, so the choice of platform
    // stays on this line.
    container.Bind<AndroidNotificationClient>().As<INotificationClient>();
    container.Bind<NotificationController>().As<IAreaClearedNotifier>().Eager();
}

} // namespace Trelk::Core::inline Installers::EngagementWiring
