#pragma once

#include "bots/utils/GameplayTestUtils.h"
#include "town/views/overlays/StorageUIView.h"

namespace Trelk::Core::inline Utils {

/// Reads and operates the town's factories and mines through their overlays: which of the overlay's named children
/// are showing, and what they say. A facility without those children is not ready, not running and complete.
namespace ProductionTestUtils {

/// How long a search for a facility goes on, in seconds.
inline constexpr float SearchTimeout = 10;

bool IsFacilityProductionReadyToStart(const Node& facilityGo);
bool IsFacilityProductionInProgress(const Node& facilityGo);
bool IsFacilityProductionComplete(const Node& facilityGo);
/// The whole seconds that the running button still shows; 0 without one.
int GetFacilityProductionTime(const Node& targetFacility);
/// One piece of a shown duration, such as "20m"; 0 for what is no such piece.
int Convert(std::string_view src);
bool IsFacilityReadyToUpgrade(const Node& facilityGo);
/// Raises when the level is missing or not a number.
int GetFacilityLevel(const Node& facilityGo);

/// Every active overlay of that type that is ready to start.
template <class T>
std::vector<Ref<T>> GetAllFacilityToStart() {
    auto facilities = TestsSceneObjectUtils::FindActiveComponents<T>();
    std::erase_if(facilities,
                  [](const Ref<T>& facility) { return !IsFacilityProductionReadyToStart(facility.GetNode()); });
    return facilities;
}

/// The first active overlay of that type that can be upgraded, or none.
template <class T>
Ref<T> GetFacilityToUpgrade() {
    for (const auto& facility : TestsSceneObjectUtils::FindActiveComponents<T>()) {
        if (IsFacilityReadyToUpgrade(facility.GetNode())) {
            return facility;
        }
    }
    return {};
}

/// Every storage overlay that offers something to claim.
std::vector<Ref<StorageUIView>> GetAllStoragesToClaim();

/// Waits up to ten seconds for an overlay of that type to be ready, and ends with the first, or with none.
template <class T>
Task<Ref<T>> FindFacilityToStart(LifetimeToken owner = Forever()) {
    std::vector<Ref<T>> found;
    const bool ready = co_await GameplayTestUtils::WaitFor(
        [&found] { return !(found = GetAllFacilityToStart<T>()).empty(); }, SearchTimeout, owner);
    co_return ready && !found.empty() ? found.front() : Ref<T>();
}

/// The same for an overlay that can be upgraded.
template <class T>
Task<Ref<T>> FindFacilityToUpgrade(LifetimeToken owner = Forever()) {
    Ref<T> found;
    const bool ready = co_await GameplayTestUtils::WaitFor(
        [&found] { return static_cast<bool>(found = GetFacilityToUpgrade<T>()); }, SearchTimeout, owner);
    co_return ready ? found : Ref<T>();
}

/// Taps the start button while it shows; otherwise ends at once.
Task<> TryStartFacilityProduction(Node facilityGo, LifetimeToken owner = Forever());
Task<> TryStartProduction(std::string productionSite, LifetimeToken owner = Forever());
Task<> TryStartFactory(std::string factoryResourceName, LifetimeToken owner = Forever());
Task<> TryStartMine(std::string mineResourceName, LifetimeToken owner = Forever());
/// Taps the plot slot that hosts the facility, which opens its upgrade modal, and waits a frame.
Task<> StartUpgradeFacility(Node facilityGo, LifetimeToken owner = Forever());

} // namespace ProductionTestUtils
} // namespace Trelk::Core::inline Utils
