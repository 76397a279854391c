#pragma once

#include "engagement/models/BadgeModel.h"
#include "platform/engine/Component.h"
#include "ui/views/IInitializer.h"

namespace Trelk::Core::inline Models {
template <class T>
class Repository;
}

namespace Trelk::Core::inline Views {

/// Counters named in the template, without prefixes.
class StaticBadgeTypesProvider : public Component, public IProvider<BadgeTypes> {
public:
    const Property<BadgeTypes>& Element() override { return _element; }

private:
    void Awake() override;

    Setting<std::vector<BadgeType>> _badgeTypes{this, "badgeTypes", {}};
    Property<BadgeTypes> _element;
};

/// Counters that the owner hands over, such as a building's with its event.
class BadgeTypesProviderInitializer : public Component, public IProvider<BadgeTypes>, public IInitializer<BadgeTypes> {
public:
    const Property<BadgeTypes>& Element() override { return _element; }
    void Initialize(const BadgeTypes& types) override { _element.Set(types); }
    bool IsInitialized() const override { return !_element.Value().empty(); }

private:
    Property<BadgeTypes> _element;
};

/// A red dot with the sum of its counters, shown while the sum is above 0.
class BadgeView : public Component {
public:
    explicit BadgeView(Repository<BadgeModel>& badges) : _badgeRepository(badges) {}

private:
    void Awake() override;
    void Follow(const BadgeTypes& types);

    Repository<BadgeModel>& _badgeRepository;
    Child<> _badgeObject{this, "badgeObject"};
    OptionalChild<Text> _badgeCountText{this, "badgeCountText"};
    Lifetime _badgesSubscription{Life()};
};

} // namespace Trelk::Core::inline Views
