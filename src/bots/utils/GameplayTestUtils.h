#pragma once

#include "platform/engine/Application.h"

namespace Trelk::Core::inline Views {
class PlotUISlotView;
}

namespace Trelk::Core::inline Utils {

/// Raised by a check whose element shows something other than what was expected, or cannot be found.
class CheckFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Waits, clicks, fixed sequences and read-outs of the running game, through the names of its scene objects.
///
/// Each routine is a task that runs across frames and ends with the last value it produced. It stops where it
/// waits when `owner` ends, so a bot that is switched off clicks nothing more.
namespace GameplayTestUtils {

inline constexpr std::string_view LoginSceneName = "LoginScene";
inline constexpr std::string_view InitSceneName = "InitScene";
inline constexpr std::string_view MainSceneName = "MainScene";
inline constexpr std::string_view StartNewGameButtonName = "StartNewGame";
inline constexpr std::string_view SettingsButtonName = "SettingsButton";
/// Seconds, for callers that want a limit; nothing here uses it.
inline constexpr float OperationTimeout = 30;

/// A displayed amount: "1,234" is 1234, "15k" 15000, "12.3k" 12300, "1.2M" 1200000; the fraction is dropped.
/// Raises `std::invalid_argument` for anything else.
int64_t ReadAmountText(std::string_view text);
/// A plain decimal integer; raises for anything else.
int ReadIntegerText(std::string_view text);

/// The name of the longest loaded scene, and its place among the defined ones (-1 when there is none).
std::string ActiveSceneName();
int ActiveSceneIndex();

/// Checks at once and then each frame. True as soon as the condition holds (ending a frame later), false once
/// more than `timeout` seconds of game time have passed.
Task<bool> WaitFor(std::function<bool()> condition, float timeout, LifetimeToken owner = Forever());
/// Until an active object of that name is there; no time limit.
Task<Node> WaitForSceneObjectToAppear(std::string objectName, LifetimeToken owner = Forever());
/// Runs the click handlers of the first button on `buttonGo` or its active descendants, interactable or not, then
/// waits a second. Without a button only the wait happens. The label is for the caller's own records.
Task<> ClickButton(std::string logBreadcrumbs, Node buttonGo, LifetimeToken owner = Forever());

Task<> WaitForInitialLoadingToComplete(LifetimeToken owner = Forever());
Task<> WaitForMainSceneToLoad(LifetimeToken owner = Forever());
Task<> StartNewGameSequence(LifetimeToken owner = Forever());
/// Does nothing outside the main scene.
Task<> LogoutSequence(LifetimeToken owner = Forever());
/// Waits for the tutorial to point at something on that object, and taps what it points at.
Task<> NextTutorialSequence(std::string tutorialSubjectName, LifetimeToken owner = Forever());
Task<> WaitForAreaResearchToComplete(std::string areaName, LifetimeToken owner = Forever());

/// The overlay "StorageUIView_" + symbol; raises when it is not shown.
Node GetStorage(std::string_view storageResourceName);
/// What the storage of that resource offers; raises when its amount is missing or not a number.
int64_t GetStorageAmountToClaim(std::string_view storageResource);
/// 0 when the amount is missing or hidden.
int64_t GetStorageAmountToClaim(const Node& storageGo);
Task<> ClaimResourcesFromStorage(std::string storageResource, LifetimeToken owner = Forever());
Task<> ClaimResourcesFromStorage(Node storageGo, LifetimeToken owner = Forever());
Task<> TryClaimResourcesFromStorage(std::string storageResource, LifetimeToken owner = Forever());

// A factory is named by its overlay, "FactoryUIView_" + symbol. These raise when something on the path is missing.
int64_t GetRequiredResourcesForFactory(std::string_view factoryName);
bool IsFactoryReadyToStart(std::string_view factoryName);
bool CanUpgradeFactory(std::string_view factoryName);
int GetFactoryLevel(std::string_view factoryName);
/// Taps the plot slot that hosts the overlay, which opens the upgrade modal.
void TryStartFactoryUpgrade(std::string_view factoryName);
/// The slot that hosts an overlay, as a tap on it would find it.
Ref<PlotUISlotView> PlotSlotOf(const Node& overlay);

/// The amount that the HUD's bar shows for a resource, or -1 when the bar does not show it.
int64_t GetResourceAmount(std::string_view resourceName);

/// The first `T` among the open modals, or none.
template <class T>
Ref<T> GetModalOfType();

// Each raises CheckFailed, saying what was expected and what is shown.
void CheckCurrentPlayerLevel(int expectedLevel);
void CheckAmountOfZibCoins(int64_t expectedAmount);
/// `resourcesOrder` holds the symbols from left to right.
void CheckResourcesOrder(const std::vector<std::string>& resourcesOrder);
void CheckCurrentExperience(int64_t expectedCurrentXpAmount, int64_t expectedNextXpAmount);
void CheckAmountOfPower(int64_t expectedAmount);
void CheckFactoryUpgradeState(std::string_view expectedTitle, int expectedLevel);
/// The starting land plot has its areas and plots, and its first factory plot its picture.
void CheckIfHalvoraIsInInitialState();
/// Every resource on the bar shows an amount.
void CheckIfResourcesBarIsInInitState();

} // namespace GameplayTestUtils
} // namespace Trelk::Core::inline Utils

#include "bots/utils/TestsSceneObjectUtils.h"

namespace Trelk::Core::inline Utils {

template <class T>
Ref<T> GameplayTestUtils::GetModalOfType() {
    const Node canvas = TestsSceneObjectUtils::FindActiveObject("ModalCanvas");
    return canvas ? canvas.GetComponentInChildren<T>() : Ref<T>();
}

} // namespace Trelk::Core::inline Utils
