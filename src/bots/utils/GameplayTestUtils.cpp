/*
 * Drives and inspects the running game through the names of its scene objects. Tasks poll the
 * scene tree, yield between polls with a zero Delay tied to `owner`, and send their button presses
 * through Button::Click. Checks locate a node with RequireActive and Require, read its label with
 * TextAt, turn it into a number and compare it in Expect, which raises CheckFailed. The waits for
 * scenes and objects have no time limit, so only the end of `owner` stops one whose target does
 * not come; WaitFor takes a timeout. Nothing is cached between calls, so each call looks its
 * objects up anew.
 */
#include "bots/utils/GameplayTestUtils.h"

#include "engagement/views/tutorial/TutorialPointerView.h"
#include "platform/time/Clock.h"
#include "town/views/areas/AreaView.h"
#include "town/views/modals/FactoryUpgradeModalView.h"
#include "town/views/plots/PlotUISlotView.h"
#include "town/views/plots/PlotWorldView.h"
#include "ui/views/resources/ResourceRenderer.h"
#include "world/views/map/LandPlotWorldView.h"

#include <charconv>

namespace Trelk::Core::inline Utils::GameplayTestUtils {
namespace {

using TestsSceneObjectUtils::FindActiveObject;
using TestsSceneObjectUtils::FindObjectInHierarchy;

// Shared by ClickButton, WaitForMainSceneToLoad and NextTutorialSequence, so a change here alters
// the pace of all the sequences built on them.
constexpr Seconds AfterClick{1};

/// The factor of a suffix that the game writes after a shortened amount.
int64_t SuffixFactor(char suffix) {
    // Case matters, and 0 means "no suffix" to ReadAmountText. An unlisted letter therefore stays
    // in the text and is rejected there by the digit test.
    switch (suffix) {
    case 'k':
        return 1'000;
    case 'M':
        return 1'000'000;
    case 'G':
        return 1'000'000'000;
    case 'T':
        return 1'000'000'000'000;
    default:
        return 0;
    }
}

// Empty text is refused explicitly, because all_of is true for an empty range and "" or a lone "k"
// would otherwise pass as a number.
bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// `whole` serves only the message, so an error quotes the complete text and not just the part
// being parsed. A value too large for int64_t sets `error` and raises the same exception as a
// stray character.
int64_t ParseDigits(std::string_view digits, std::string_view whole) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not an amount", whole));
    }
    return value;
}

bool IsShowing(const Node& node) {
    return node.IsActive() && node.IsActiveInHierarchy();
}

/// The object at a path that a caller named; raises with the path when a step is missing.
Node Require(const Node& root, std::string_view name, std::string_view what) {
    // The search begins with `root` itself and goes to any depth, so `name` need not be a direct
    // child, and inactive objects are found too.
    const Node found = FindObjectInHierarchy(root, name);
    return found ? found : throw CheckFailed(fmt::format("{} has no \"{}\"", what, name));
}

Node RequireActive(std::string_view name) {
    const Node found = FindActiveObject(name);
    return found ? found : throw CheckFailed(fmt::format("\"{}\" is not shown", name));
}

// Only text on active objects is read here; GetFacilityLevel in ProductionTestUtils, by contrast,
// asks for inactive ones as well.
std::string TextAt(const Node& node) {
    const Text text = node.GetComponentInChildren<Text>();
    return text ? text.GetText() : throw CheckFailed(fmt::format("\"{}\" shows no text", node.Path()));
}

/// An amount that a check reads; what is not one fails the check.
int64_t ShownAmount(const Node& node) {
    // The parser raises std::invalid_argument, which is not a CheckFailed. It is translated here
    // so that a caller of the checks has one exception type to catch for a wrong display.
    const std::string shown = TextAt(node);
    try {
        return ReadAmountText(shown);
    } catch (const std::invalid_argument&) {
        throw CheckFailed(fmt::format("\"{}\" shows \"{}\", which is no amount", node.Name(), shown));
    }
}

int ShownInteger(const Node& node) {
    const std::string shown = TextAt(node);
    try {
        return ReadIntegerText(shown);
    } catch (const std::invalid_argument&) {
        throw CheckFailed(fmt::format("\"{}\" shows \"{}\", which is no number", node.Name(), shown));
    }
}

// Both values must have the same type, since T is deduced from each of them. That is why a
// string_view is turned into a std::string before it is compared with a shown text.
template <class T>
void Expect(std::string_view what, const T& expected, const T& shown) {
    if (!(expected == shown)) {
        throw CheckFailed(fmt::format("{}: expected {}, shown {}", what, expected, shown));
    }
}

/// The renderers of the HUD's resource bar, in the order of the tree.
std::vector<Ref<ResourceRenderer>> BarRenderers() {
    return RequireActive("ResourcesBar").GetComponentsInChildren<ResourceRenderer>();
}

// Yields an empty name when there is no "Icon" child, so such a renderer still takes a place in
// the list that CheckResourcesOrder compares.
std::string IconOf(const Ref<ResourceRenderer>& renderer) {
    const Image icon(renderer.GetNode().Find("Icon"));
    return icon ? icon.GetSprite().Name() : "";
}

// With `isIt` true this waits until the scene is left, with false until it is reached. The name is
// taken by value because the coroutine goes on using it after the caller's argument may be gone.
Task<> WaitWhileSceneIs(std::string name, bool isIt, LifetimeToken owner) {
    while ((ActiveSceneName() == name) == isIt) {
        co_await Delay(Seconds(0), owner);
    }
}

} // namespace

int64_t ReadAmountText(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char c) { return c == ',' || c == ' '; });
    std::string_view rest = compact;
    int64_t factor = 1;
    // The suffix comes off before the decimal point is sought, so "12.3k" becomes "12.3" with a
    // factor of 1000.
    if (!rest.empty() && SuffixFactor(rest.back()) != 0) {
        factor = SuffixFactor(rest.back());
        rest.remove_suffix(1);
    }
    const auto point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : rest.substr(point + 1);
    // A point needs digits on both sides: "1." and ".5k" are refused. A minus sign is refused too,
    // so a parsed amount does not start out negative.
    if (!IsDigits(whole) || (point != std::string_view::npos && !IsDigits(fraction))) {
        throw std::invalid_argument(fmt::format("\"{}\" is not an amount", text));
    }
    int64_t value = ParseDigits(whole, text) * factor;
    // Each digit of the fraction is worth a tenth of the one before; what falls below 1 is dropped.
    int64_t place = factor / 10;
    // For "12.3k" the value starts at 12000 and `place` at 100, giving 12300. For "1.2345k" the
    // places 100, 10 and 1 add 234, then `place` reaches 0 and the 5 is ignored, giving 1234.
    // Without a suffix `place` is 0 from the start, so "1.5" gives 1.
    for (std::size_t digit = 0; digit < fraction.size() && place > 0; ++digit, place /= 10) {
        value += (fraction[digit] - '0') * place;
    }
    return value;
}

int ReadIntegerText(std::string_view text) {
    // One leading minus is allowed and skipped for the digit test only; the parser then gets the
    // text with its sign. A plus sign, separators and suffixes are refused, so "1,234" is an
    // amount but not an integer here.
    if (!IsDigits(text.starts_with('-') ? text.substr(1) : text)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    }
    return static_cast<int>(ParseDigits(text, text));
}

std::string ActiveSceneName() {
    Application* application = Application::Current();
    return application ? application->GetScenes().ActiveName() : "";
}

// The index is the position in DefinedNames, found by name; -1 covers both a missing application
// and an active scene that is not among the defined ones.
int ActiveSceneIndex() {
    Application* application = Application::Current();
    if (!application) {
        return -1;
    }
    const auto names = application->GetScenes().DefinedNames();
    const auto found = std::ranges::find(names, application->GetScenes().ActiveName());
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

Task<bool> WaitFor(std::function<bool()> condition, float timeout, LifetimeToken owner) {
    // Timed by the device's clock, whatever the game's time scale.
    const DateTime started = Clock::UtcNow();
    while (true) {
        // The condition is tested before the clock, so it is evaluated at least once even with a
        // timeout of 0. If a limit of 10 seconds passes between two polls, a condition that holds
        // at the later poll still gives true.
        if (condition()) {
            co_await Delay(Seconds(0), owner);
            co_return true;
        }
        if ((Clock::UtcNow() - started).TotalSeconds() > timeout) {
            co_return false;
        }
        co_await Delay(Seconds(0), owner);
    }
}

Task<Node> WaitForSceneObjectToAppear(std::string objectName, LifetimeToken owner) {
    Node found = FindActiveObject(objectName);
    while (!found.IsActive()) {
        co_await Delay(Seconds(0), owner);
        // Searched again on each poll, since the object may be created only while this task is
        // waiting.
        found = FindActiveObject(objectName);
    }
    co_return found;
}

Task<> ClickButton(std::string logBreadcrumbs, Node buttonGo, LifetimeToken owner) {
    std::ignore = logBreadcrumbs;
    // An empty node is tested first, so callers can pass the result of a failed look-up straight
    // in.
    if (const Button button = buttonGo ? buttonGo.GetComponentInChildren<Button>() : Button()) {
        button.Click();
    }
    co_await Delay(AfterClick, owner);
}

Task<> WaitForInitialLoadingToComplete(LifetimeToken owner) {
    // Ends as soon as the active scene is anything but the initial one, so it passes at once when
    // that scene has already been left. It does not tell which scene follows.
    co_await WaitWhileSceneIs(std::string(InitSceneName), true, owner);
    Log::Info("Scene loaded: {} {}", ActiveSceneName(), ActiveSceneIndex());
    co_await Delay(Seconds(0), owner);
}

Task<> WaitForMainSceneToLoad(LifetimeToken owner) {
    co_await WaitWhileSceneIs(std::string(MainSceneName), false, owner);
    co_await Delay(AfterClick, owner);
}

Task<> StartNewGameSequence(LifetimeToken owner) {
    // The scene comes first, then the button, which may appear some frames later. Started in
    // another scene, this waits until the login scene is active.
    co_await WaitWhileSceneIs(std::string(LoginSceneName), false, owner);
    const Node button = co_await WaitForSceneObjectToAppear(std::string(StartNewGameButtonName), owner);
    co_await ClickButton("StartNewGame", button, owner);
}

Task<> LogoutSequence(LifetimeToken owner) {
    if (ActiveSceneName() != MainSceneName) {
        co_return;
    }
    co_await ClickButton("Settings", FindActiveObject(SettingsButtonName), owner);
    const Node settings = co_await WaitForSceneObjectToAppear("SettingsModal", owner);
    // Sought only inside the settings modal, so an object of the same name elsewhere is not
    // clicked. The confirming button is sought in the whole scene instead.
    co_await ClickButton("Logout", FindObjectInHierarchy(settings, "Logout"), owner);
    const Node confirm = co_await WaitForSceneObjectToAppear("OkButton", owner);
    co_await ClickButton("Confirm logout", confirm, owner);
}

Task<> NextTutorialSequence(std::string tutorialSubjectName, LifetimeToken owner) {
    const Node subject = co_await WaitForSceneObjectToAppear(tutorialSubjectName, owner);
    // Gives the first active pointer whose "Target" child is active, or an empty node. The subject
    // is tested on each call because frames pass between the polls. It is captured by reference,
    // which holds because the lambda and the subject live in the same coroutine frame.
    const auto pointing = [&subject]() -> Node {
        if (!subject) {
            return {};
        }
        for (const auto& pointer : subject.GetComponentsInChildren<TutorialPointerView>()) {
            if (const Node target = pointer.GetNode().Find("Target"); target.IsActive()) {
                return pointer.GetNode();
            }
        }
        return {};
    };
    Node pointer = pointing();
    while (!pointer) {
        co_await Delay(Seconds(0), owner);
        pointer = pointing();
    }
    co_await Delay(AfterClick, owner);
    // The climb starts at the pointer's parent, and each ancestor is asked for a button on itself
    // and then among its active descendants. The nearest ancestor that has one decides; if none
    // has, the sequence ends without a click.
    if (const Button button = TestsSceneObjectUtils::FindComponentInParents<Button>(pointer, false)) {
        button.Click();
    }
}

Task<> WaitForAreaResearchToComplete(std::string areaName, LifetimeToken owner) {
    // The bar is looked up once, so this must start when the research is already showing. An area
    // that is not found gives an empty node, which the nested search passes on.
    const Node bar = FindObjectInHierarchy(FindActiveObject(areaName), "ProgressBarWithDuration");
    while (bar.IsActive()) {
        co_await Delay(Seconds(0), owner);
    }
}

Node GetStorage(std::string_view storageResourceName) {
    return RequireActive(fmt::format("StorageUIView_{}", storageResourceName));
}

// Two kinds of failure leave here: CheckFailed when a node is missing, std::invalid_argument when
// its text is no amount. Callers that want 0 instead use the overload that takes a node.
int64_t GetStorageAmountToClaim(std::string_view storageResource) {
    const Node storage = GetStorage(storageResource);
    const Node amount = Require(Require(storage, "ResourceWorldIconClaim", storage.Name()), "Amount", storage.Name());
    return ReadAmountText(Text(amount).GetText());
}

int64_t GetStorageAmountToClaim(const Node& storageGo) {
    const Node amount = FindObjectInHierarchy(FindObjectInHierarchy(storageGo, "ResourceWorldIconClaim"), "Amount");
    if (!IsShowing(amount)) {
        return 0;
    }
    // Unreadable text counts as nothing to claim, so a sweep over many storages such as
    // GetAllStoragesToClaim is not ended by one of them.
    try {
        return ReadAmountText(Text(amount).GetText());
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

Task<> ClaimResourcesFromStorage(std::string storageResource, LifetimeToken owner) {
    co_await ClickButton(storageResource, GetStorage(storageResource), owner);
}

Task<> ClaimResourcesFromStorage(Node storageGo, LifetimeToken owner) {
    co_await ClickButton(storageGo.Name(), storageGo, owner);
}

Task<> TryClaimResourcesFromStorage(std::string storageResource, LifetimeToken owner) {
    // The string_view selects the strict overload, so an overlay that is not shown or has no
    // amount raises; only a readable 0 skips the click and its wait.
    if (GetStorageAmountToClaim(std::string_view(storageResource)) == 0) {
        co_return;
    }
    co_await ClickButton(storageResource, GetStorage(storageResource), owner);
}

int64_t GetRequiredResourcesForFactory(std::string_view factoryName) {
    const Node factory = RequireActive(factoryName);
    const Node holder = Require(factory, "InputResourceHolder", factoryName);
    const Node amount = Require(Require(holder, "Resources", factoryName), "Amount", factoryName);
    return ReadAmountText(Text(amount).GetText());
}

bool IsFactoryReadyToStart(std::string_view factoryName) {
    // Only the overlay itself is required. A missing or hidden play button is an ordinary false,
    // and the upgrade arrows are treated the same way.
    return IsShowing(FindObjectInHierarchy(RequireActive(factoryName), "MainButtonBasePlay"));
}

bool CanUpgradeFactory(std::string_view factoryName) {
    return IsShowing(FindObjectInHierarchy(RequireActive(factoryName), "UpgradeArrows"));
}

int GetFactoryLevel(std::string_view factoryName) {
    return ReadIntegerText(TextAt(Require(RequireActive(factoryName), "Level", factoryName)));
}

// The overlay itself is left out and the search climbs from its parent, so the slot may sit on an
// ancestor or beneath one.
Ref<PlotUISlotView> PlotSlotOf(const Node& overlay) {
    return TestsSceneObjectUtils::FindComponentInParents<PlotUISlotView>(overlay, false);
}

void TryStartFactoryUpgrade(std::string_view factoryName) {
    if (const auto slot = PlotSlotOf(RequireActive(factoryName))) {
        slot->OnPointerClick();
    }
}

int64_t GetResourceAmount(std::string_view resourceName) {
    std::string icon(resourceName);
    // Icon names are compared in lower case, so the caller's spelling does not matter. The cast to
    // unsigned char is needed because tolower is undefined for negative values other than EOF.
    std::ranges::transform(icon, icon.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& renderer : BarRenderers()) {
        if (IconOf(renderer) == icon) {
            return ReadAmountText(TextAt(renderer.GetNode()));
        }
    }
    // Means that the bar is there but lacks this resource, as distinct from a shown 0. A missing
    // bar raises CheckFailed instead.
    return -1;
}

void CheckCurrentPlayerLevel(int expectedLevel) {
    const Node level = RequireActive("CurrentLevel").Find("StarBackground/Level");
    Expect("Level", expectedLevel, ShownInteger(level ? level : throw CheckFailed("No level is shown")));
}

void CheckAmountOfZibCoins(int64_t expectedAmount) {
    const Node amount = RequireActive("ZibCoinDisplay").Find("Amount");
    Expect("Coins", expectedAmount, ShownAmount(amount ? amount : throw CheckFailed("No coins are shown")));
}

void CheckResourcesOrder(const std::vector<std::string>& resourcesOrder) {
    auto renderers = BarRenderers();
    // Order on screen is what counts, so the tree order is replaced by the horizontal position;
    // the stable sort keeps tree order for equal positions.
    std::ranges::stable_sort(renderers, {}, [](const auto& renderer) { return renderer.GetNode().ScreenPosition().X; });
    std::vector<std::string> shown;
    std::ranges::transform(renderers, std::back_inserter(shown), IconOf);
    std::vector<std::string> expected;
    for (std::string symbol : resourcesOrder) {
        std::ranges::transform(symbol, symbol.begin(), [](unsigned char c) { return std::tolower(c); });
        expected.push_back(symbol);
    }
    // The lists are compared as joined text, so a failure prints both in full. Expecting "Iron"
    // and "Coal" gives "iron, coal"; a missing, extra or swapped resource makes the check fail.
    Expect("Resources", fmt::format("{}", fmt::join(expected, ", ")), fmt::format("{}", fmt::join(shown, ", ")));
}

void CheckCurrentExperience(int64_t expectedCurrentXpAmount, int64_t expectedNextXpAmount) {
    const Node experience = RequireActive("Experience");
    Expect("Experience", expectedCurrentXpAmount, ShownAmount(Require(experience, "Current", "Experience")));
    Expect("Next level at", expectedNextXpAmount, ShownAmount(Require(experience, "Next", "Experience")));
}

void CheckAmountOfPower(int64_t expectedAmount) {
    Expect("Power", expectedAmount, ShownAmount(Require(RequireActive("Power"), "Current", "Power")));
}

void CheckFactoryUpgradeState(std::string_view expectedTitle, int expectedLevel) {
    const auto modal = GetModalOfType<FactoryUpgradeModalView>();
    if (!modal) {
        throw CheckFailed("No factory upgrade is open");
    }
    const Node title = Require(modal.GetNode(), "Title", "The upgrade");
    // Name and level are sought beneath the title, not in the whole modal, where another child
    // called "Level" could be met first.
    Expect("Title", std::string(expectedTitle), TextAt(Require(title, "Name", "The title")));
    const Node star = Require(title, "LevelStar", "The title");
    Expect("Level", expectedLevel, ShownInteger(Require(star, "Level", "The level star")));
}

void CheckIfHalvoraIsInInitialState() {
    const Node town = RequireActive("Halvora");
    const auto plots = town.GetComponentsInChildren<LandPlotWorldView>();
    // A partial match, so a suffix such as "(Clone)" on the instance's name does no harm.
    const auto earth = std::ranges::find_if(
        plots, [](const auto& plot) { return plot.GetNode().Name().find("LandPlotEarth") != std::string::npos; });
    if (earth == plots.end()) {
        throw CheckFailed("The starting land plot is not shown");
    }
    const Node plot = earth->GetNode();
    // Inactive areas count, and so do inactive plots below: the check is about their presence, not
    // their visibility.
    if (plot.GetComponentsInChildren<AreaView>(Inactive::Include).empty()) {
        throw CheckFailed("The starting land plot has no areas");
    }
    const Node ground = Require(plot, "Earth", plot.Name());
    if (ground.GetComponentsInChildren<PlotWorldView>(Inactive::Include).empty()) {
        throw CheckFailed("The starting land plot has no building plots");
    }
    // This is an exact path from the ground, unlike the deep searches above, so renaming or moving
    // any step in the hierarchy makes the check fail.
    const Image sprite(ground.Find("DummyFactoryPlot 1/Visual/Earth(Clone)/Sprite"));
    if (!sprite || sprite.GetSprite().Name().empty()) {
        throw CheckFailed("The first factory plot of the starting land plot shows no picture");
    }
}

void CheckIfResourcesBarIsInInitState() {
    const auto renderers = BarRenderers();
    // Needed because the loop below would accept a bar without any renderers.
    if (renderers.empty()) {
        throw CheckFailed("The resource bar is empty");
    }
    for (const auto& renderer : renderers) {
        const std::string shown = TextAt(renderer.GetNode());
        try {
            std::ignore = ReadAmountText(shown);
        } catch (const std::invalid_argument&) {
            throw CheckFailed(fmt::format("{} shows \"{}\", which is no amount", IconOf(renderer), shown));
        }
    }
}

} // namespace Trelk::Core::inline Utils::GameplayTestUtils
