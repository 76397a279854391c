/*
 * Walks a launched town through its pages and modals, for three accounts and two languages, and
 * checks that the named node of each comes on the screen. The list builders read the live models
 * and leave out screens whose data the account lacks; what they return are names with closures,
 * which open nothing until visited. The visiting methods run a closure, wait, take the picture and
 * clear the screen again, so that the next one starts from a known state. The whole round is then
 * partly repeated at other window sizes, which also mark the picture names.
 */
#include "app/signals/Signals.h"
#include "app/utils/Localization.h"
#include "auth/clients/ProfileClient.h"
#include "auth/factories/AuthModals.h"
#include "auth/factories/SettingsModals.h"
#include "backend/factories/ErrorModalFactory.h"
#include "bots/factories/DebugPanelModals.h"
#include "chain/factories/ChainModals.h"
#include "economy/factories/EconomyModals.h"
#include "engagement/controllers/AnnouncementController.h"
#include "engagement/factories/EngagementModals.h"
#include "engagement/models/AccountQuestsModel.h"
#include "engagement/models/AnnouncementModels.h"
#include "masterpieces/factories/MasterpieceModals.h"
#include "masterpieces/models/EventCollectionModel.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "platform/storage/Preferences.h"
#include "progression/factories/ProgressionModals.h"
#include "progression/models/ProficiencyModel.h"
#include "progression/models/WorkshopModel.h"
#include "state/controllers/MineController.h"
#include "state/models/AvailableResourceModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotRepository.h"
#include "support/TownMapGame.h"
#include "town/factories/TownModals.h"
#include "ui/factories/CommonModals.h"
#include "ui/models/PageModel.h"
#include "world/controllers/FriendHalvoraController.h"
#include "world/factories/BuildingModals.h"
#include "world/factories/WorldMapModals.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

/// Long enough for any opening animation and the loads behind it to end.
constexpr Seconds Settle(1.2);

/// One screen: the node it puts on the screen, and how a player, or the game, gets it there. A template that opens
/// in more than one way gives each picture a suffix.
struct Screen {
    // Serves both as the node name looked up on the screen and as the stem of the picture's name,
    // so it must match the template exactly.
    std::string Name;
    // Runs when the screen is visited, after the method that built the list has returned, so it
    // must capture what it needs by value or refer to something the game keeps.
    std::function<void()> Open;
    std::string Variant;
};

using Account = std::string;
using Language = std::string;

/// Every page and every modal, on a ready-made account in one language. Each must come up, with no error and no
/// missing text; with HALVORA_PICTURES set (scripts/screens), each leaves a picture named after the account, the
/// language and the screen.
class Screens : public TownMapGame, public testing::WithParamInterface<std::tuple<Account, Language>> {
protected:
    void SetUp() override {
        // Set before the launch, so that the game already starts in this language.
        Preferences().SetString("selected-locale", Speaks());
        Launch(Plays());
    }

    const Account& Plays() const { return std::get<0>(GetParam()); }
    const Language& Speaks() const { return std::get<1>(GetParam()); }

    ModalFactory& Modals() { return Resolve<ModalFactory>(); }

    // On "mid" in "en", "TownPage" becomes "mid-en-TownPage", and after a resize to 360 by 640
    // "mid-en-360x640-TownPage". `_window` brings its own trailing dash, so while it is empty no
    // double dash appears.
    void Shoot(const std::string& name) { SavePicture(fmt::format("{}-{}-{}{}", Plays(), Speaks(), _window, name)); }

    /// Later pictures are named after the size.
    void ResizeWindow(int width, int height) {
        App().ResizeWindow(width, height);
        _window = fmt::format("{}x{}-", width, height);
        Advance(1s);
    }

    void VisitPages() {
        for (const auto& page : Pages()) {
            SCOPED_TRACE(page.Name);
            page.Open();
            Advance(Settle);
            // An EXPECT, so a page that fails to show is recorded while the walk still takes its
            // picture, goes home and tries the next page.
            EXPECT_TRUE(IsShown(page.Name));
            Shoot(page.Name);
            GoHome();
        }
    }

    void Go(Page page) {
        Resolve<PageModel>().CurrentPage.Set(page);
        Advance(3s);
    }

    void GoHome() {
        Resolve<PageModel>().GoHome();
        Advance(3s);
    }

    /// Shows the screen, keeps its picture and closes it the way a player would, or, where it has no way out of
    /// its own, takes it away.
    void Visit(const Screen& screen) {
        SCOPED_TRACE(screen.Name);
        screen.Open();
        Advance(Settle);
        // A failed ASSERT returns from this method only. The loop in the test goes on to the next
        // screen, but this one gets no picture and none of the closing steps below.
        ASSERT_TRUE(IsShown(screen.Name)) << "The screen reads: " << fmt::format("{}", fmt::join(ShownTexts(), " | "));
        Shoot(screen.Name + screen.Variant);
        // The path is tied to this screen's name, so a close button belonging to something else on
        // the screen is not tapped by mistake.
        if (IsShown(screen.Name + "/Close")) {
            Tap(screen.Name + "/Close");
        } else {
            Modals().CloseAllModals();
        }
        Advance(1s);
        // A node that is still there after the closing second is removed by force. Several screens
        // share one name, such as the three "ConnectModal" entries, and a leftover would let the
        // next one pass without having opened.
        if (const Node left = TryFind(screen.Name)) {
            left.Destroy();
            Step();
        }
    }

    // The first masterpiece that belongs to no event, or null if there is none; callers then leave
    // out the screens that need one.
    std::shared_ptr<MasterpieceModel> TownMasterpiece() {
        for (const auto& masterpiece : Resolve<MasterpieceCollectionModel>().Masterpieces()) {
            if (!masterpiece->EventId) {
                return masterpiece;
            }
        }
        return nullptr;
    }

    std::vector<Screen> Pages() {
        std::vector<Screen> pages{
            {"TownPage", [] {}},
            {"ResearchPage", [this] { Go(Page::RESEARCH); }},
            {"WorkshopPage", [this] { Go(Page::WORKSHOP); }},
            {"ProficiencyPage", [this] { Go(Page::PROFICIENCY); }},
            {"ExchangePage", [this] { Go(Page::EXCHANGE); }},
            {"BankPage", [this] { Go(Page::BANK); }},
            {"VaultPage", [this] { Go(Page::VAULT); }},
            {"TransferPage", [this] { Go(Page::TRANSFER); }},
            {"ShopPage", [this] { Go(Page::SHOP); }},
            {"QuestsPage", [this] { Go(Page::QUESTS); }},
            {"WorldMapPage", [this] { Go(Page::GLOBAL_WORLD_MAP); }},
        };
        // The signal names the masterpiece before the page is set, and the closure holds the
        // shared pointer until the visit comes.
        if (const auto masterpiece = TownMasterpiece()) {
            pages.push_back({"MasterpieceMapPage", [this, masterpiece] {
                                 Resolve<SignalBus>().Fire(MasterpieceBuildingClickSignal{masterpiece});
                                 Go(Page::MASTERPIECE_MAP);
                             }});
        }
        // A friend's town is no value of the page model, so it is reached through its controller.
        // The visit needs the full profile, which is why that request is awaited first.
        pages.push_back({"FriendsTownPage", [this] {
                             const auto rival = Await(Resolve<ProfileClient>().GetFullProfile("rival-0"));
                             Await(Resolve<FriendHalvoraController>().VisitFriendHalvora(rival));
                             Advance(4s);
                         }});
        return pages;
    }

    std::vector<Screen> TownModals() {
        // The ZibHutModal closure captures `town` by reference. It refers to the resolved model
        // and not to a local copy, so it still holds after this method returns.
        const auto& town = Resolve<HalvoraModel>();
        const auto& plots = Resolve<LandPlotRepository>();
        std::vector<Screen> modals{
            {"SettingsModal", [this] { CreateSettingsView(Modals()); }},
            {"BatteryFillModal", [this] { CreateBatteryFillModal(Modals(), "batteryFill_BatteryHUDTap"); }},
            {"StopFactoriesModal", [this] { CreateStopFactoriesModal(Modals(), "MUD", [](bool) {}); }},
            {"ResourceSelectionModal",
             [this] {
                 // The resources are read when the modal opens, and the choice goes into a
                 // property made just for it, starting at "EARTH".
                 CreateResourceSelection(Modals(), Resolve<AvailableResourceModel>().Resources.Items(),
                                         std::make_shared<Property<std::string>>("EARTH"), false);
             }},
            {"ResourceUnlockedModal", [this] { CreateResourceUnlockedModal(Modals(), "CLAY"); }},
            {"BoostSuccessfulOverlay", [this] { CreateBoostSuccessfulOverlay(Modals()); }},
            {"InstallTheAppModal", [this] { CreateInstallTheApp(Modals()); }},
            {"TextHint", [this] { CreateTextHint(Modals(), Localization::GetLocalizedString("power_tooltip"), 5); }},
        };
        // The check comes before `at(0)`, which throws on an empty list; an account with no mud
        // area skips the screens below.
        if (!plots.GetAllAreasBySymbol("MUD").empty()) {
            const auto area = plots.GetAllAreasBySymbol("MUD").at(0);
            modals.push_back({"WorkerHutModal", [this, area] { CreateWorkerHutModal(Modals(), area); }});
            if (!area->PresentFactories().empty()) {
                // Opened by a real tap on the map, not by a factory function, so the view is moved
                // to the mud first to bring the target on the screen. This needs an area with a
                // factory present, hence the check above.
                modals.push_back({"FactoryUpgradeModal", [this] {
                                      LookAt("Mud");
                                      Tap(Find("FactoryUIView_MUD").Parent());
                                  }});
            }
            // The area's view is looked up at the time of the visit, since nodes found while the
            // list is built might be gone by then.
            modals.push_back({"SelectAreaResourceModal", [this] {
                                  CreateSelectAreaResourceModal(Modals(), Find("Halvora/Mud").Require<AreaView>());
                              }});
        }
        if (const auto mines = town.GetMinesBySymbol("EARTH"); !mines.empty()) {
            // The closure takes its own copy of the element, because `mines` ends with this block.
            modals.push_back({"MineUpgradeModal", [this, mine = mines.at(0)] {
                                  CreateUpgradeMineModal(Modals(), mine, Resolve<MineController>());
                              }});
        }
        if (town.ZibHuts.Count() > 0) {
            modals.push_back({"ZibHutModal", [this, &town] { CreateZibHutModal(Modals(), town.ZibHuts[0]); }});
        }
        // The three buildings share one modal, so the first that can still be upgraded is enough.
        // If the vault has no further upgrade, the exchange is tried, then the research center; if
        // none has, the screen is left out. Without the break, later pictures would take the same
        // name.
        for (const auto type : {BuildingType::VAULT, BuildingType::EXCHANGE, BuildingType::RESEARCH_CENTER}) {
            if (const auto building = Resolve<PlayerBaseModel>().GetBuilding(type);
                building && building->UpgradeDefinition()) {
                modals.push_back(
                    {"UpgradeBuildingModal", [this, building] { CreateUpgradeBuildingModal(Modals(), building); }});
                break;
            }
        }
        return modals;
    }

    std::vector<Screen> FeatureModals() {
        std::vector<Screen> modals;
        for (const auto page : {Page::RESEARCH, Page::WORKSHOP, Page::PROFICIENCY, Page::EXCHANGE, Page::BANK,
                                Page::VAULT, Page::MASTERPIECE_MAP}) {
            // The node's name is derived from the enum's: "RESEARCH" becomes "Research" and then
            // "ResearchInfo". The same rule would turn MASTERPIECE_MAP into "Masterpiece_mapInfo",
            // so that one is spelled out.
            modals.push_back({std::string(EnumName(page)) == "MASTERPIECE_MAP" ? "MasterpieceInfo"
                                                                               : Capitalised(EnumName(page)) + "Info",
                              [this, page] { Modals().CreatePageInfoOverlay(page); }});
        }
        if (const auto skills = Resolve<WorkshopModel>().GetAll(); !skills.empty()) {
            modals.push_back({"WorkshopSkillUpgradeModal", [this, skill = skills.at(0)] {
                                  // The action handed over is a coroutine that ends at once, so
                                  // the modal can be shown without an upgrade behind it.
                                  CreateWorkshopSkillUpgrade(Modals(), skill, []() -> Task<> { co_return; });
                              }});
        }
        if (const auto proficiencies = Resolve<ProficiencyModel>().GetAll(); !proficiencies.empty()) {
            const auto& proficiency = proficiencies.at(0);
            // Captured by value: `proficiency` is a reference into a list that ends with this
            // block, and the closures run later.
            modals.push_back(
                {"ProficiencyInfoModal", [this, proficiency] { CreateProficiencyInfoModal(Modals(), proficiency); }});
            modals.push_back({"ProficiencyLevelClaimedModal", [this, proficiency] {
                                  CreateProficiencyResourceLevelClaimedModal(Modals(), proficiency);
                              }});
        }
        if (const auto masterpiece = TownMasterpiece()) {
            modals.push_back(
                {"SpendResourcesModal", [this, masterpiece] { CreateResourceSpendView(Modals(), masterpiece); }});
            modals.push_back({"MasterpieceLeaderboardModal",
                              [this, masterpiece] { CreateMasterpieceLeaderboardModal(Modals(), masterpiece, true); }});
            modals.push_back({"MasterpieceRewardModal",
                              [this, masterpiece] { CreateMasterpieceRewardModal(Modals(), masterpiece, {}); }});
        }
        if (const auto& events = Resolve<EventCollectionModel>().Events.Items(); !events.empty()) {
            modals.push_back({"EventBoosterHutModal",
                              [this, event = events.at(0)] { CreateEventBoosterHutModal(Modals(), event); }});
        }
        const auto& quests = Resolve<AccountQuestsModel>();
        // Both mission screens take the rank, and the info modal also a quest, so an account with
        // no rank or no quests gets neither of them.
        if (const auto rank = quests.Rank.Value(); rank && quests.Quests.Count() > 0) {
            modals.push_back({"MissionsInfoModal", [this, rank, quest = quests.Quests[0]] {
                                  CreateMissionsInfoModal(Modals(), quest->Name, quest->Description, quest->IngameLink,
                                                          false, rank);
                              }});
            modals.push_back(
                {"MissionsRankUpOverlay", [this, rank] { CreateMissionsRankUpOverlay(Modals(), rank, [] {}); }});
        }
        // These three depend on nothing in the account, so they are in the list for each one.
        modals.push_back({"NotificationPermissionModal", [this] { CreateNotificationPermissionModal(Modals()); }});
        modals.push_back({"RateUsModal", [this] { CreateRateUsModal(Modals()); }});
        modals.push_back({"FeedbackModal", [this] { CreateFeedbackModal(Modals()); }});
        if (const auto& announcements = Resolve<AnnouncementCollectionModel>().Announcements; !announcements.empty()) {
            modals.push_back({"AnnouncementModal", [this, announcement = announcements.at(0)] {
                                  CreateAnnouncementModal(Modals(), announcement);
                              }});
        }
        return modals;
    }

    std::vector<Screen> AccountModals() {
        // No entry here is conditional, so the list is the same for every account. The callbacks
        // passed in are empty, since the visit only opens and closes the modals. The three ways
        // into "ConnectModal" differ by suffix; without it, their pictures would share one name.
        return {
            {"ProfileModal", [this] { CreateProfileModal(Modals(), Uid()); }},
            {"EditProfileModal", [this] { CreateEditProfileModal(Modals(), [] {}); }},
            {"ConnectModal", [this] { CreateLinkWalletModal(Modals(), [](const std::string&) {}); }},
            {"ConnectModal", [this] { CreateLoginWalletModal(Modals()); }, "-SignIn"},
            {"ConnectModal", [this] { CreateBasicConnectWalletModal(Modals(), [](const std::string&) {}); }, "-Basic"},
            {"ConfirmationModal",
             [this] {
                 using Localization::GetLocalizedString;
                 CreateSwitchAccountConfirmation(Modals(), GetLocalizedString("switch_account.header"),
                                                 {.okButtonText = GetLocalizedString("switch_account.ok"),
                                                  .cancelButtonText = GetLocalizedString("switch_account.cancel"),
                                                  .bodyText = GetLocalizedString("switch_account.body"),
                                                  .okCallback = [] {}});
             },
             "-SwitchAccount"},
            {"SmartAccountCreationModal", [this] { CreateSmartAccountCreationModal(Modals()); }},
            {"AccountWalletModal", [this] { CreateAccountWalletModal(Modals()); }},
            {"SaveAccountModal", [this] { CreateSaveAccountDialog(Modals()); }},
            {"TrophyConnectModal", [this] { CreateTrophyConnectModal(Modals(), [](bool) {}); }},
            {"DeleteAccountModal", [this] { CreateDeleteAccountModalView(Modals(), [](bool) {}); }},
            {"AccountDeletedModal", [this] { CreateAccountDeletedModalView(Modals()); }},
            {"ClaimWorldMapSpotModal", [this] { CreateClaimGlobalWorldMapSpotModal(Modals(), [] {}); }},
            {"GetMoreTicketsModal", [this] { CreateGetMoreTicketsModal(Modals()); }},
            {"TopUpTokenModal", [this] { CreateTopUpTokenModal(Modals(), "DRISK", "COIN", {}); }},
            {"BuyTokensModal", [this] { CreateBuyTokensModal(Modals(), "DRISK", "COIN"); }},
            {"BuyVorrelModal", [this] { CreateBuyTokensModal(Modals(), "DRISK", "VORREL"); }},
            {"BuyTokenProcessModal", [this] { CreateBuyTokenProcessModal(Modals(), "DRISK", "VORREL", 5); }},
            {"ClaimOxtalIdModal", [this] { CreateClaimOxtalIdModal(Modals(), {}, {}); }},
            {"DebugPanel", [this] { OpenDebugPanel(Modals()); }},
            {"ErrorModal",
             [this] {
                 Resolve<ErrorModalFactory>().CreateErrorModal(
                     Localization::GetLocalizedString("CONNECTION_LOST_TITLE"),
                     Localization::GetLocalizedString("RELOAD_SOON"));
             }},
            {"VersionErrorModal", [this] { Resolve<ErrorModalFactory>().CreateVersionErrorModal(); }},
            {"MaintenanceModal", [this] { Resolve<ErrorModalFactory>().CreateMaintenanceModeModal([] {}); }},
        };
    }

    /// The transfer page asks before value leaves the game, and tells a mistyped address.
    void VisitTransferQuestions() {
        // Two rounds through the same form: an incomplete address brings up a notice, and the
        // complete one brings up the question whether to go on. The amount is typed once and kept
        // for the second round.
        Go(Page::TRANSFER);
        Tap("GameToWalletTab");
        Advance(1s);
        Type("GameToWallet/AmountInput", "2");
        // The last digit is missing, which leaves 39 hex digits where an address has 40.
        Type("GameToWallet/WalletAddress", "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAe");
        Tap("GameToWallet/Transfer");
        Advance(Settle);
        Shoot("TransferPage-NotificationModal");
        // The notice has to be dismissed before the form beneath it can be used again.
        Tap("OkButton");
        Advance(1s);
        Type("GameToWallet/WalletAddress", "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
        Tap("GameToWallet/Transfer");
        Advance(Settle);
        Shoot("TransferPage-ConfirmationModal");
        // Closes the question without confirming it, so the transfer is not carried out.
        Modals().CloseAllModals();
        Advance(1s);
        GoHome();
    }

    // Lowers everything after the first letter, so "VAULT" gives "Vault"; underscores stay. The
    // name must not be empty, as the range starts one past its beginning. The lambda takes an
    // unsigned char because `std::tolower` is undefined for negative values.
    static std::string Capitalised(std::string_view name) {
        std::string word(name);
        std::transform(word.begin() + 1, word.end(), word.begin() + 1, [](unsigned char c) { return std::tolower(c); });
        return word;
    }

    // Empty until the first resize, so pictures at the starting size carry no size in their names.
    std::string _window;
};

TEST_P(Screens, EveryPageAndModalComesUpFilled) {
    VisitPages();
    // All three lists are built before the first modal opens, so what they contain depends on the
    // state after the page visits and not on anything the modals change.
    for (const auto& list : {TownModals(), FeatureModals(), AccountModals()}) {
        for (const auto& modal : list) {
            Visit(modal);
        }
    }
    if (Plays() != "new") {
        VisitTransferQuestions();
    }

    // The pictures above are of a 540 x 960 phone. Then the smallest phone, a short window, where the town's
    // panels must fit between the bars, and a wide desktop window; the features' modals, which hold the most
    // figures, also on the smallest and the widest.
    for (const auto [width, height] : {std::pair{360, 640}, std::pair{540, 400}, std::pair{1600, 900}}) {
        ResizeWindow(width, height);
        VisitPages();
        // The list is built anew for each size, from the models as they stand after the earlier
        // visits.
        for (const auto& modal : TownModals()) {
            Visit(modal);
        }
        // The height of 400 picks out the short window among the three sizes, so the feature
        // modals are visited at 360 x 640 and 1600 x 900 only.
        if (height != 400) {
            for (const auto& modal : FeatureModals()) {
                Visit(modal);
            }
        }
    }
}

// Three accounts times two languages make six runs, with names such as "mid_de". The parts are
// joined by an underscore because GoogleTest accepts only letters, digits and underscores in these
// names.
INSTANTIATE_TEST_SUITE_P(ReadyMadeAccounts, Screens,
                         testing::Combine(testing::Values("new", "mid", "late"), testing::Values("en", "de")),
                         [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param); });

} // namespace
} // namespace Trelk::Testing
