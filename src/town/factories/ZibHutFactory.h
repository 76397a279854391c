#pragma once

#include "platform/engine/Template.h"
#include "state/models/IZibHutDefinitions.h"
#include "state/models/ZibModel.h"

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Views {
class ZibCardView;
}

namespace Trelk::Core::inline Factories {

/// The colours between which a creature's production is shaded.
struct ZibRarityDefinition {
    ZibRarity Rarity;
    Color TopColor;
    Color BottomColor;
};

/// Knows the kinds of creature hut and the rarities of creatures, and makes their cards.
class ZibHutFactory final : public IZibHutDefinitions {
public:
    explicit ZibHutFactory(Container& container);

    const ZibHutDefinition& GetDefinition(std::string_view symbol) const override;
    /// Null for a rarity without colours of its own.
    const ZibRarityDefinition* GetRarityDefinition(ZibRarity rarity) const;
    Ref<ZibCardView> CreateZibCard(const ZibModel& model, const Node& parent) const;

private:
    Container& _container;
    Template _zibCardViewPrefab{"town/modals/ZibCard"};
    std::vector<ZibHutDefinition> _definitions;
    std::vector<ZibRarityDefinition> _rarities;
};

} // namespace Trelk::Core::inline Factories
