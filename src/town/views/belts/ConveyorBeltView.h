#pragma once

#include "platform/engine/Component.h"
#include "state/models/ResourceModel.h"
#include "town/factories/WorldResourceFactory.h"
#include "town/views/belts/ConveyorBeltResourceConfig.h"
#include "ui/models/ResourceContainer.h"

namespace Trelk {
class SplinePath;
}

namespace Trelk::Core::inline Views {

class ConveyorBeltResourceView;

/// A way along which resource icons travel.
///
/// The end of `owner` stops the units that have not left yet. `callback` may be empty; it runs once for each icon,
/// when that arrives or when the belt is hidden under it.
class ConveyorBeltView : public Component {
public:
    using Callback = std::function<void()>;
    using IconPool = WorldResourceFactory<ResourceModel, ConveyorBeltResourceView>;

    static constexpr float DelayFromAmountMultiplier = 0.01f;

    ConveyorBeltView(const ResourceContainer<Sprite>& resourceIcons, IconPool& worldResourceFactory);

    /// Sends the units of all the resources in random order.
    Task<> SendResourcesCoroutine(LifetimeToken owner, ResourceList resources, Callback callback = {},
                                  float initialPercent = 0);
    /// Sends the whole units of one resource.
    Task<> SendResourcesCoroutine(LifetimeToken owner, std::shared_ptr<ResourceModel> resource, Callback callback = {},
                                  float initialPercent = 0);
    /// Sends one icon.
    void SendResource(const ResourceModel& resource, Callback callback = {}, float initialPercent = 0);

    float Speed() const { return _resourceConfig->Speed; }
    SplinePath& SplineComputer() const;

private:
    Seconds PauseInBatchOf(double units) const;

    const ResourceContainer<Sprite>& _resourceIcons;
    IconPool& _worldResourceFactory;
    Setting<ConveyorBeltResourceConfig> _resourceConfig{this, "resourceConfig", {}};
    Child<SplinePath> _splineComputer{this, "splineComputer"};
    /// Off, icons go straight from one control point to the next.
    Setting<bool> _useSplineFollower{this, "useSplineFollower", true};
    /// The layer in which the icons are drawn; the belt's own node by default.
    OptionalChild<> _iconParent{this, "iconParent"};
    /// In world units, the least room between two drawn icons. From a hundred units on a batch sends one a frame,
    /// which would draw a solid stripe: an icon that follows closer travels undrawn, and still arrives.
    Setting<float> _iconGap{this, "iconGap", 0};
    double _lastDrawnAt = -std::numeric_limits<double>::infinity();
};

} // namespace Trelk::Core::inline Views
