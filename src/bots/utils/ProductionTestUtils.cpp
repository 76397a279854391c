/*
 * Reads the state of factories and mines from the named children of their overlays and starts or
 * upgrades them by tapping. The state tests rest on IsShowing, and the TryStart routines narrow
 * down from a resource name to an overlay name to a node, ending in one guarded click through
 * GameplayTestUtils::ClickButton. Numbers are parsed by GameplayTestUtils too, and Convert adds
 * the time units.
 */
#include "bots/utils/ProductionTestUtils.h"

#include "town/views/plots/PlotUISlotView.h"

namespace Trelk::Core::inline Utils::ProductionTestUtils {
namespace {

using TestsSceneObjectUtils::FindObjectInHierarchy;

bool IsShowing(const Node& facility, std::string_view child) {
    const Node found = FindObjectInHierarchy(facility, child);
    // Both flags are needed: a child can be switched on itself while a parent hides it.
    return found.IsActive() && found.IsActiveInHierarchy();
}

/// Seconds in one of each unit that a duration shows.
int UnitSeconds(char unit) {
    switch (unit) {
    case 'd':
        return 86400;
    case 'h':
        return 3600;
    case 'm':
        return 60;
    case 's':
        return 1;
    default:
        return 0;
    }
}

} // namespace

bool IsFacilityProductionReadyToStart(const Node& facilityGo) {
    return IsShowing(facilityGo, "MainButtonBasePlay");
}

bool IsFacilityProductionInProgress(const Node& facilityGo) {
    return facilityGo && IsShowing(facilityGo, "MainButtonBaseCrafting");
}

bool IsFacilityProductionComplete(const Node& facilityGo) {
    return !IsShowing(facilityGo, "MainButtonBaseCrafting");
}

int GetFacilityProductionTime(const Node& targetFacility) {
    const Node label =
        FindObjectInHierarchy(FindObjectInHierarchy(targetFacility, "MainButtonBaseCrafting"), "Text (TMP)");
    const Text text = label ? label.GetComponent<Text>() : Text();
    if (!text) {
        return 0;
    }
    int seconds = 0;
    const std::string shown = text.GetText();
    std::string_view rest = shown;
    // Adds up the pieces between spaces: "1h 20m" gives 3600 + 1200 = 4800. The last piece has no
    // space after it, so substr takes the remainder and the loop returns. A double space yields an
    // empty piece worth 0. `rest` is a view into `shown`, which must therefore outlive the loop.
    for (auto space = rest.find(' ');; space = rest.find(' ')) {
        seconds += Convert(rest.substr(0, space));
        if (space == std::string_view::npos) {
            return seconds;
        }
        rest.remove_prefix(space + 1);
    }
}

int Convert(std::string_view src) {
    // A piece needs at least one digit and a unit. An unknown unit has a factor of 0, so "20x"
    // gives 0 just as unreadable digits do.
    if (src.size() < 2) {
        return 0;
    }
    try {
        return GameplayTestUtils::ReadIntegerText(src.substr(0, src.size() - 1)) * UnitSeconds(src.back());
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

bool IsFacilityReadyToUpgrade(const Node& facilityGo) {
    return IsShowing(facilityGo, "UpgradeArrows");
}

int GetFacilityLevel(const Node& facilityGo) {
    const Node level = FindObjectInHierarchy(facilityGo, "Level");
    // Reads the level even when its label is inactive. A missing label raises runtime_error, while
    // text that is no integer raises std::invalid_argument from the parser.
    const Text text = level ? level.GetComponentInChildren<Text>(Inactive::Include) : Text();
    if (!text) {
        throw std::runtime_error(fmt::format("\"{}\" shows no level", facilityGo ? facilityGo.Name() : "nothing"));
    }
    return GameplayTestUtils::ReadIntegerText(text.GetText());
}

std::vector<Ref<StorageUIView>> GetAllStoragesToClaim() {
    auto storages = TestsSceneObjectUtils::FindActiveComponents<StorageUIView>();
    std::erase_if(storages, [](const auto& storage) {
        return GameplayTestUtils::GetStorageAmountToClaim(storage.GetNode()) <= 0;
    });
    return storages;
}

Task<> TryStartFacilityProduction(Node facilityGo, LifetimeToken owner) {
    // ClickButton does not ask whether a button is interactable, so this test is what keeps a
    // facility that is not ready from being started. It also skips the wait after a click.
    if (!IsFacilityProductionReadyToStart(facilityGo)) {
        co_return;
    }
    co_await GameplayTestUtils::ClickButton(facilityGo.Name(), FindObjectInHierarchy(facilityGo, "MainButtonBasePlay"),
                                            owner);
}

Task<> TryStartProduction(std::string productionSite, LifetimeToken owner) {
    const Node site = TestsSceneObjectUtils::FindActiveObject(productionSite);
    // An overlay that is not on screen is passed over silently, unlike in the GameplayTestUtils
    // read-outs, which raise.
    if (site) {
        co_await TryStartFacilityProduction(site, owner);
    }
}

Task<> TryStartFactory(std::string factoryResourceName, LifetimeToken owner) {
    co_await TryStartProduction("FactoryUIView_" + factoryResourceName, owner);
}

Task<> TryStartMine(std::string mineResourceName, LifetimeToken owner) {
    co_await TryStartProduction("MineUIView_" + mineResourceName, owner);
}

Task<> StartUpgradeFacility(Node facilityGo, LifetimeToken owner) {
    // The slot's handler is called directly, so there is no one-second wait as after ClickButton;
    // the modal may need further waiting.
    if (const auto slot = GameplayTestUtils::PlotSlotOf(facilityGo)) {
        slot->OnPointerClick();
    }
    co_await Delay(Seconds(0), owner);
}

} // namespace Trelk::Core::inline Utils::ProductionTestUtils
