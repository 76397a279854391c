/*
 * Releases resource units onto a belt one by one, with a pause that shrinks as the batch grows.
 * Both coroutines go through SendResource, which starts an icon from the pool or, on a hidden
 * belt, runs the callback at once so that the unit still counts.
 */
#include "town/views/belts/ConveyorBeltView.h"

#include "platform/numerics/Random.h"
#include "platform/world/SplinePath.h"
#include "town/views/belts/ConveyorBeltResourceView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ConveyorBeltView);

ConveyorBeltView::ConveyorBeltView(const ResourceContainer<Sprite>& resourceIcons, IconPool& worldResourceFactory)
    : _resourceIcons(resourceIcons), _worldResourceFactory(worldResourceFactory) {}

SplinePath& ConveyorBeltView::SplineComputer() const {
    return *_splineComputer;
}

Seconds ConveyorBeltView::PauseInBatchOf(double units) const {
    // With a SendDelay of 0.2, a batch of 50 waits 0.2 * (1 - 0.5) = 0.1 seconds between units.
    return Seconds(_resourceConfig->SendDelay * (1 - DelayFromAmountMultiplier * units));
}

Task<> ConveyorBeltView::SendResourcesCoroutine(LifetimeToken, ResourceList resources, Callback callback,
                                                float initialPercent) {
    // The amounts are counted down below, so the batch works on this list and leaves the caller's
    // alone.
    ResourceList remaining = MultiplyAndCopy(resources, 1);
    double total = 0;
    for (const auto& resource : remaining) {
        total += resource->Amount.Value();
    }
    // Used-up resources are dropped before each draw, so the random index never meets an empty
    // list. Each resource left has the same chance, whatever its amount.
    while (std::erase_if(remaining, std::not_fn(&ResourceModel::HasAnyAmount)), !remaining.empty()) {
        ResourceModel& next = *remaining[Random::Shared().Range(0, static_cast<int>(remaining.size()))];
        SendResource(next, callback, initialPercent);
        next.Amount.Set(next.Amount.Value() - 1);
        co_await Delay(PauseInBatchOf(total));
    }
}

Task<> ConveyorBeltView::SendResourcesCoroutine(LifetimeToken, std::shared_ptr<ResourceModel> resource,
                                                Callback callback, float initialPercent) {
    const double amount = resource->Amount.Value();
    // An amount of 2.7 sends 2 units; below 1 nothing is sent and the callback does not run.
    for (double sent = 1; sent <= amount; ++sent) {
        SendResource(*resource, callback, initialPercent);
        co_await Delay(PauseInBatchOf(amount));
    }
}

void ConveyorBeltView::SendResource(const ResourceModel& resource, Callback callback, float initialPercent) {
    if (IsActiveAndEnabled()) {
        const auto icon = _worldResourceFactory.Create(resource, _iconParent ? Node(_iconParent) : GetNode());
        icon->Initialize(*_splineComputer, *_useSplineFollower, initialPercent, std::move(callback), *_resourceConfig,
                         _resourceIcons.GetResource(resource.Symbol.Value()));
        // At speed 4 and a gap of 0.4, an icon is drawn if the last drawn one left at least 0.1
        // seconds ago. Undrawn icons do not reset the time, or a dense batch would stay invisible
        // after its first icon.
        const bool drawn = (Frame::Time() - _lastDrawnAt) * Speed() >= *_iconGap;
        icon->GetNode().SetDrawn(drawn);
        if (drawn) {
            _lastDrawnAt = Frame::Time();
        }
    } else if (callback) {
        callback();
    }
}

} // namespace Trelk::Core::inline Views
