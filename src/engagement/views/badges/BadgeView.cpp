/*
 * Feeds a badge with counter types and shows the sum of their counts. A provider on the same node
 * publishes the types, BadgeView turns them into repository ids, waits for those badges and then
 * recounts on each change.
 */
#include "engagement/views/badges/BadgeView.h"

#include "app/utils/Utils.h"
#include "backend/models/Repository.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(StaticBadgeTypesProvider);
HALVORA_COMPONENT(BadgeTypesProviderInitializer);
HALVORA_COMPONENT(BadgeView);

void StaticBadgeTypesProvider::Awake() {
    BadgeTypes types;
    for (const BadgeType type : *_badgeTypes) {
        types.emplace_back(type, std::string());
    }
    _element.Set(types);
}

void BadgeView::Awake() {
    _badgeObject.SetActive(false);
    const auto provider = GetNode().GetComponent<IProvider<BadgeTypes>>();
    if (!provider) {
        // A badge without a provider is a mistake in the template, so it fails at once.
        throw TemplateError(GetNode().Path() + " holds no provider of badge types");
    }
    provider->Element().Subscribe(Life(), [this](const BadgeTypes& types) { Follow(types); });
}

void BadgeView::Follow(const BadgeTypes& types) {
    // A provider can be empty until its owner initializes it; an empty list leaves the badge as it
    // is.
    if (types.empty()) {
        return;
    }
    // Drops the counters of the previous types, which would otherwise go on updating the same
    // badge.
    _badgesSubscription.Reset();
    std::vector<std::string> ids;
    for (const auto& [type, prefix] : types) {
        ids.push_back(GetIdentifier(type, prefix));
    }
    WhenItemsAvailable(
        _badgeRepository, ids,
        [this](const std::vector<std::shared_ptr<BadgeModel>>& badges) {
            // Captures the list by value, so the badges stay alive as long as the handler. Counts
            // of 2 and 3 show 5.
            const auto show = [this, badges] {
                int sum = 0;
                for (const auto& badge : badges) {
                    sum += badge->Count.Value();
                }
                if (_badgeCountText) {
                    _badgeCountText.SetText(std::to_string(sum));
                }
                _badgeObject.SetActive(sum > 0);
            };
            for (const auto& badge : badges) {
                badge->Count.Changed().Subscribe(_badgesSubscription, show);
            }
            show();
        },
        _badgesSubscription);
}

} // namespace Trelk::Core::inline Views
