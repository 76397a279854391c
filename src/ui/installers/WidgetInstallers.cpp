/*
 * Binds what the small widgets are made from: icons, the sprite cache, resource templates, styles,
 * the item renderer and the indicator factory. Icons, templates and styles are bound as finished
 * instances, while the sprite cache and the indicator factory are built by the container through a
 * callback.
 */
#include "ui/installers/WidgetInstallers.h"

#include "app/models/Configurations.h"
#include "state/models/ResourceModel.h"
#include "ui/factories/ItemFactory.h"
#include "ui/factories/OffscreenIndicatorsFactory.h"
#include "ui/models/BatteryIconContainer.h"
#include "ui/models/ResourceContainer.h"
#include "ui/models/StyleContainer.h"
#include "ui/utils/SpriteCache.h"

namespace Trelk::Core::inline Installers {

void InstallIcons(Container& container) {
    container.BindInstance(std::make_shared<ResourceContainer<Sprite>>(Sprite::AllIn("icons")));
    // The sprites are matched to the fields by position, from full to empty, so battery_3 is the
    // full battery and battery_0 the empty one.
    container.BindInstance(std::make_shared<BatteryIconContainer>(BatteryIconContainer{
        Sprite("icons/battery_3"), Sprite("icons/battery_2"), Sprite("icons/battery_1"), Sprite("icons/battery_0")}));
}

void InstallSpriteCache(Container& container) {
    // The gateway is read from the configuration when the cache is made, not when it is bound.
    container.BindFactory<SpriteCache>(
        [](Container& from) { return from.Create<SpriteCache>(from.Resolve<EndpointConfiguration>().IpfsGateway); });
}

void InstallResourceTemplates(Container& container) {
    // ResourceFactory looks these ids up as plain strings, so a renamed id compiles and fails only
    // when its widget is made.
    constexpr std::pair<const char*, const char*> templates[] = {
        {"staticResourcePrefab", "Halvora/Widgets/ResourceAmount"},
        {"reactiveResourcePrefab", "Halvora/Widgets/ResourceCost"},
        {"inputResourceDiscountPrefab", "progression/proficiency/InputDiscount"},
        {"landPlotSelectResourcesIconPrefab", "town/modals/AssignResourceButton"},
        {"onChainStaticResourcePrefab", "ui/OnChainResource"},
        {"nonInteractableResourceIcon", "ui/hud/ResourceCell"},
        {"nonInteractableEventResourceIcon", "ui/hud/EventResourceCell"},
    };
    for (const auto& [id, name] : templates) {
        // All are of type Template, so the id alone tells them apart.
        container.BindInstance(std::make_shared<Template>(name)).WithId(id);
    }
}

// Neither style sets a background, so it stays clear and the widget keeps its own.
void StyleInstaller::InstallBindings(Container& container) {
    container.BindInstance(std::make_shared<StyleContainer>(StyleContainer{
        .ResourceStyle = {.IconColor = Color::White, .TextColor = Color::FromHex("#3A2650")},
        .ResourceDisabledStyle = {.IconColor = Color::White, .TextColor = Color::FromHex("#D9273E")},
    }));
}

void ItemInstaller::InstallBindings(Container& container) {
    AddItemRenderer(container, ItemRenderer::For<ResourceModel>(Template("ui/ResourceItem")));
    container.Bind<ItemFactory>();
}

void OffscreenIndicatorsInstaller::InstallBindings(Container& container) {
    container
        .BindFactory<OffscreenIndicatorsFactory>(
            [](Container& from) { return from.Create<OffscreenIndicatorsFactory>(Template("ui/OffscreenIndicator")); })
        .Eager();
}

} // namespace Trelk::Core::inline Installers
