/*
 * Binds what the quests page draws with: a factory for its rows, and two sprite collections that
 * are built at once and bound as finished instances. The collections derive their sprite paths
 * from numbers and enumerator names, so the art has to follow the same naming.
 */
#include "engagement/installers/EngagementInstallers.h"

#include "engagement/factories/QuestFactory.h"
#include "engagement/views/quests/QuestContainers.h"
#include "platform/di/Container.h"
#include "platform/text/Enum.h"
#include "platform/text/Strings.h"

namespace Trelk::Core::inline Installers {
namespace {

constexpr int RankBadges = 10;

std::shared_ptr<RankBadgeIconContainer> MakeRankBadges() {
    auto badges = std::make_shared<RankBadgeIconContainer>();
    // Ranks count from 1 but the list from 0: badges/rank_1 sits at index 0 and badges/rank_10 at
    // index 9.
    for (int rank = 1; rank <= RankBadges; ++rank) {
        badges->sprites.emplace_back(fmt::format("badges/rank_{}", rank));
    }
    return badges;
}

/// The art names each piece "equipment/<slot>_<set>".
std::shared_ptr<EquipmentsContainer> MakeEquipmentSprites() {
    std::vector<EquipmentsContainer::SlotSprites> slots;
    for (const EquipmentSlot slot : EnumValues<EquipmentSlot>()) {
        // The reference into the vector stays valid through the inner loop, because slots grows
        // again only in the next outer pass.
        auto& sprites = slots.emplace_back(EquipmentsContainer::SlotSprites{slot, {}}).SetSprites;
        for (const EquipmentSet set : EnumValues<EquipmentSet>()) {
            // Lower case matches the art's names: HEAD with DIRTY gives equipment/head_dirty. A
            // new slot or set therefore needs a picture for every new pair.
            sprites.push_back({set, Sprite(ToLower(fmt::format("equipment/{}_{}", slot, set)))});
        }
    }
    return std::make_shared<EquipmentsContainer>(std::move(slots));
}

} // namespace

void QuestFactoryInstaller::InstallBindings(Container& container) {
    container.BindFactory<QuestFactory>(
        [](Container& from) { return from.Create<QuestFactory>(Template("engagement/quests/QuestEntry")); });
    container.BindInstance(MakeRankBadges());
    container.BindInstance(MakeEquipmentSprites());
}

} // namespace Trelk::Core::inline Installers
