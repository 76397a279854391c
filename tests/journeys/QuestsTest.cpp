#include "backend/models/TimeProvider.h"
#include "engagement/controllers/QuestsController.h"
#include "engagement/factories/EngagementModals.h"
#include "engagement/models/AccountQuestsModel.h"
#include "engagement/views/quests/QuestEntryView.h"
#include "platform/engine/Widgets.h"
#include "platform/numerics/Uuid.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "sandbox/core/Context.h"
#include "state/controllers/HalvoraController.h"
#include "state/controllers/MineController.h"
#include "state/models/HalvoraModel.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"
#include "ui/factories/ModalFactory.h"
#include "ui/models/PageModel.h"
#include "ui/views/progress/StarsRenderer.h"

#include <regex>

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class Quests : public Game {
protected:
    AccountQuestsModel& Model() { return Resolve<AccountQuestsModel>(); }

    void OpenQuests() {
        Tap("QuestsButton");
        Advance(2s);
    }

    void Raise(const std::string& kind, const std::string& subject, double amount) {
        Backend().As(Uid(), [&](const Sandbox::Context& player) { player.Raise({kind, subject, amount}); });
    }

    float Bar() { return Slider(Find("RankHeader/RankProgress")).GetValue(); }

    /// The colour of a quest's card.
    std::string CardOf(const std::string& quest) { return Find("Quest_" + quest).Get("color").As<Color>().ToHexRgb(); }

    /// How opaque a quest's type icon is drawn.
    float IconAlpha(const std::string& quest) {
        return Find("Quest_" + quest + "/TypeIcon").GetComponentsInChildren<Image>().back().GetColor().A;
    }

    /// What the avatar wears, piece by piece, as the header draws it.
    std::vector<Sprite> Worn() {
        std::vector<Sprite> pieces;
        for (const char* slot : {"Head", "Eyes", "Chest", "Feet", "HandLeft", "HandRight"}) {
            pieces.push_back(Image(Find(std::string("RankHeader/Avatar/") + slot)).GetSprite());
        }
        return pieces;
    }

    /// The sandbox's quests, with one passage of their file written otherwise.
    void EditQuests(const std::string& from, const std::string& to) {
        _content = testing::TempDir() + "halvora-quests-" + Uuid::V4();
        std::filesystem::copy(AssetPath("config"), _content, std::filesystem::copy_options::recursive);
        auto quests = Files::Read(_content + "/quests.json");
        ASSERT_NE(quests.find(from), std::string::npos);
        Files::Write(_content + "/quests.json", quests.replace(quests.find(from), from.size(), to));
        ContentDirectory = _content;
    }

    ~Quests() override {
        if (!_content.empty()) {
            std::filesystem::remove_all(_content);
        }
    }

    QuestModel& QuestOf(const std::string& id) {
        for (const auto& quest : Model().Quests) {
            if (quest->Id == id) {
                return *quest;
            }
        }
        throw std::out_of_range("no quest " + id);
    }

    /// Fills the first step of the mud quest, more than over, and claims it on the page.
    void ClaimTheFirstMudStep() {
        Launch();
        OpenQuests();
        Raise("RESOURCE_COLLECTED", "MUD", 25);
        Await(Resolve<QuestsController>().FetchQuests());
        EXPECT_EQ(TextOf("Quest_master-mud/Progress"), "25/10");
        Tap("Quest_master-mud/Claim");
        Advance(3s);
    }

    void StartTheEarthMine() {
        auto& town = Resolve<HalvoraController>();
        town.RebuildMineRuin("earth");
        town.BuildMine("earth");
        Resolve<MineController>().StartMine(*Resolve<HalvoraModel>().GetMinesBySymbol("EARTH").at(0));
        Sync();
    }

private:
    std::string _content;
};

TEST_F(Quests, PlayingFulfilsAQuestWhichIsClaimedForPoints) {
    Launch();
    Advance(2s);
    OpenQuests();
    SavePicture("quests");
    EXPECT_TRUE(Find("QuestsPage/ONCE").Get("checked").As<bool>()) << "the story tab is picked from the first visit";
    EXPECT_TRUE(IsShown("Quest_start-earth-mine"));
    EXPECT_FALSE(IsShown("Quest_partner-visit")) << "the partner's quests stay out";
    EXPECT_EQ(Image(Find("Quest_start-earth-mine/PointsIcon")).GetColor().ToString(), Color::White.ToString())
        << "the points icon is untinted until the quest is claimed";
    EXPECT_NEAR(IconAlpha("start-earth-mine"), 1, 0.01f);
    EXPECT_EQ(CardOf("start-earth-mine"), "FFFFFF") << "a quest in progress is drawn on white";
    EXPECT_EQ(CardOf("first-glass"), "F6E4C3") << "one that waits for its rank on oat";
    EXPECT_FALSE(IsShown("Quest_first-glass/Progress")) << "without a bar";
    Tap("HalvoraButton");
    Advance(2s);
    EXPECT_FALSE(IsShown("QuestsButton/Calls/Claimable")) << "nothing to claim, no glow";

    StartTheEarthMine();
    Advance(31s);
    EXPECT_EQ(Model().UnclaimedQuests.Value(), 1);
    EXPECT_TRUE(Find("QuestsButton/Calls/Claimable").IsActiveInHierarchy());
    EXPECT_EQ(TextOf("QuestsButton/Calls/Badge/Dot"), "1");
    SavePicture("quests-claimable-town");

    OpenQuests();
    EXPECT_EQ(TextOf("QuestsPage/ONCE/Badge/Dot"), "1");
    EXPECT_TRUE(IsShown("BottomNavigation"));
    EXPECT_FALSE(IsShown("QuestsButton")) << "the quests page leaves out its own way in";
    SavePicture("quests-claimable");
    EXPECT_EQ(CardOf("start-earth-mine"), "E5F6E1") << "one ready to claim on pale green";
    const Text name(Find("Quest_start-earth-mine/Name"));
    const Color unclaimed = name.GetColor();
    // While the claim is under way its button gives way to a spinner.
    Backend().HoldReplies("completeQuest");
    Tap("Quest_start-earth-mine/Claim");
    Advance(1s);
    EXPECT_FALSE(IsShown("Quest_start-earth-mine/Claim"));
    EXPECT_TRUE(IsShown("Quest_start-earth-mine/Claiming"));
    Backend().ReleaseReplies();
    Advance(3s);
    SavePicture("quests-claimed");
    EXPECT_FALSE(IsShown("Quest_start-earth-mine/Claiming"));
    EXPECT_NE(name.GetColor().ToString(), unclaimed.ToString()) << "a claimed quest's name is greyed";
    EXPECT_NE(Image(Find("Quest_start-earth-mine/PointsIcon")).GetColor().ToString(), Color::White.ToString())
        << "and its points icon tinted";
    EXPECT_NEAR(IconAlpha("start-earth-mine"), 0.5f, 0.01f) << "and its icon half faded";
    EXPECT_EQ(CardOf("start-earth-mine"), "F6E4C3") << "and its card oat";
    EXPECT_FALSE(IsShown("Quest_start-earth-mine/Progress")) << "and its bar gone";
    EXPECT_EQ(Model().QuestPoints.Value(), BigInteger(44));
    EXPECT_EQ(Model().UnclaimedQuests.Value(), 0);
    EXPECT_TRUE(Find("Quest_start-earth-mine/Claimed").IsActiveInHierarchy());
}

// Each tab's dot counts the claimable quests of that tab alone: two story steps, one daily quest, no weekly one.
TEST_F(Quests, EachTabsDotCountsItsOwnClaimableQuests) {
    Launch();
    OpenQuests();
    Raise("RESOURCE_COLLECTED", "EARTH", 50);
    Raise("RESOURCE_COLLECTED", "MUD", 10);
    Await(Resolve<QuestsController>().FetchQuests());
    Advance(1s);
    EXPECT_EQ(Model().UnclaimedOnceQuests.Value(), 2);
    EXPECT_EQ(Model().UnclaimedDailyQuests.Value(), 1);
    EXPECT_EQ(TextOf("QuestsPage/ONCE/Badge/Dot"), "2");
    EXPECT_EQ(TextOf("QuestsPage/DAILY/Badge/Dot"), "1");
    for (const char* tab : {"WEEKLY", "SPECIAL", "SOCIAL"}) {
        EXPECT_FALSE(IsShown(std::string("QuestsPage/") + tab + "/Badge/Dot")) << tab;
    }
}

// The page lives with the game from the start, so a return to the game reloads the quests on any page.
TEST_F(Quests, ReturningToTheGameOnAnotherPageReloadsTheQuests) {
    Launch();
    Advance(2s);
    const auto collectAwayAndReturn = [this](double mud) {
        Raise("RESOURCE_COLLECTED", "MUD", mud);
        SetFocus(false);
        SetFocus(true);
        Advance(2s);
        return QuestOf("master-mud").Progress.Value();
    };
    EXPECT_EQ(collectAwayAndReturn(25), BigInteger(25)) << "before the page was ever opened";

    OpenQuests();
    Tap("HalvoraButton");
    Advance(2s);
    EXPECT_EQ(collectAwayAndReturn(5), BigInteger(30)) << "after it was left for the town";
}

// The page's rows wait for its first opening, however often the quests are reloaded before it, and then show the
// quests as they stand.
TEST_F(Quests, TheRowsAreMadeAtTheFirstOpeningWithWhatWasCollectedBefore) {
    Launch();
    Advance(2s);
    Raise("RESOURCE_COLLECTED", "MUD", 25);
    SetFocus(false);
    SetFocus(true);
    Advance(2s);
    ASSERT_EQ(QuestOf("master-mud").Progress.Value(), BigInteger(25));
    const auto rows = [this] { return App().Root().GetComponentsInChildren<QuestEntryView>(Inactive::Include).size(); };
    EXPECT_EQ(rows(), 0u);

    OpenQuests();
    EXPECT_EQ(rows(), Model().Quests.Items().size());
    EXPECT_EQ(TextOf("Quest_master-mud/Progress"), "25/10");
    EXPECT_FALSE(IsShown("NoQuests"));
}

// A rank that the player reaches before ever opening the page is still celebrated there.
TEST_F(Quests, ARankReachedBeforeTheFirstVisitIsCelebrated) {
    Launch();
    StartTheEarthMine();
    Raise("RESOURCE_COLLECTED", "EARTH", 30);
    Await(Resolve<QuestsController>().FetchQuests());
    ASSERT_EQ(Model().Rank.Value()->SubRank, 1);
    for (const char* id : {"start-earth-mine", "collect-earth"}) {
        Await(Resolve<QuestsController>().ClaimQuest(
            Model().Quests[Model().Quests.FindIndex([&](const auto& quest) { return quest->Id == id; })]));
    }
    Advance(3s);
    ASSERT_EQ(Model().Rank.Value()->SubRank, 2);
    EXPECT_TRUE(IsShown("MissionsRankUpOverlay"));
    EXPECT_EQ(TextOf("MissionsRankUpOverlay/SubRank"), "2");
}

// A progress answer that cannot be read whole is refused whole: the quests to claim keep their count.
TEST_F(Quests, AnAnswerThatCannotBeReadWholeLeavesTheCountsAsTheyWere) {
    ExpectLoggedError("Failed to fetch quests progress: invalid_argument: Requested value '' was not found");
    Launch();
    Advance(2s);
    StartTheEarthMine();
    Advance(31s);
    ASSERT_EQ(Model().UnclaimedQuests.Value(), 1);

    static const std::regex tab(R"re("tab":"[A-Z]+")re");
    Backend().DamageReplies([](const std::string& text) { return std::regex_replace(text, tab, R"("tab":"")"); },
                            "questProgresses");
    Advance(31s);
    Backend().DamageReplies({});
    EXPECT_EQ(Model().UnclaimedQuests.Value(), 1);
    EXPECT_EQ(TextOf("QuestsButton/Calls/Badge/Dot"), "1");
}

// A page that was open before the first rank came counted the points against none; the rank redraws the bar.
TEST_F(Quests, ARankThatComesLateIsDrawnAgainstItsRequirement) {
    ExpectLoggedError("invalid_argument: Requested value '' was not found");
    static const std::regex tab(R"re("tab":"[A-Z]+")re");
    Backend().DamageReplies([](const std::string& text) { return std::regex_replace(text, tab, R"("tab":"")"); },
                            "questProgresses");
    Launch();
    OpenQuests();
    ASSERT_EQ(Model().Rank.Value(), nullptr);
    EXPECT_TRUE(IsShown("RankHeader/RankComplete")) << "without a rank the points count as complete";

    Backend().DamageReplies({});
    Advance(31s);
    ASSERT_NE(Model().Rank.Value(), nullptr);
    EXPECT_EQ(TextOf("RankHeader/RankName"), "Sprout");
    EXPECT_FALSE(IsShown("RankHeader/RankComplete"));
    EXPECT_TRUE(IsShown("RankHeader/RankProgress"));
    EXPECT_EQ(TextOf("RankHeader/RankProgress"), "0/100");
}

TEST_F(Quests, AClaimThatCrossesARankCelebratesItAndTheBarGoesOn) {
    Launch();
    StartTheEarthMine();
    Raise("RESOURCE_COLLECTED", "EARTH", 30);
    OpenQuests();
    EXPECT_EQ(TextOf("RankHeader/RankName"), "Sprout");
    EXPECT_EQ(TextOf("RankHeader/SubRank"), "1");
    const auto firstSet = Worn();

    Tap("Quest_start-earth-mine/Claim");
    Advance(3s);
    EXPECT_NEAR(Bar(), 0.44f, 1e-3);
    Tap("Quest_collect-earth/Claim");
    // Up to the overlay the bar fills with the count, to the full requirement.
    float fullest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        if (IsShown("RankHeader/RankProgress")) {
            fullest = std::max(fullest, Bar());
            EXPECT_NEAR(Bar(), std::stof(TextOf("RankHeader/PointsText")) / 100, 0.011f) << frame;
        }
    }
    EXPECT_GT(fullest, 0.99f);
    SavePicture("quests-rank-up");
    ASSERT_TRUE(IsShown("MissionsRankUpOverlay"));
    EXPECT_EQ(TextOf("MissionsRankUpOverlay/SubRank"), "2");
    EXPECT_EQ(TextOf("RankHeader/SubRank"), "1") << "the old rank stays until the overlay is closed";
    Tap("MissionsRankUpOverlay/Close");
    // The new rank's bar fills from empty while the count goes on, at once; before, the badge of the rank after the
    // new one fades in.
    std::set<std::string> counted;
    float bar = 0;
    int counting = 0;
    std::string comesNext;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        if (IsShown("RankHeader/RankComplete")) {
            comesNext = ShownTexts(Find("RankHeader/RankComplete")).back();
        }
        counted.insert(TextOf("RankHeader/PointsText"));
        if (IsShown("RankHeader/RankProgress")) {
            EXPECT_GE(Bar(), bar) << frame;
            bar = Bar();
        }
        counting += TextOf("RankHeader/PointsText") == "110" ? 0 : 1;
    }
    EXPECT_LT(counting, 80) << "frames until the count reaches the points";
    EXPECT_EQ(comesNext, "3");
    for (const std::string& shown : counted) {
        EXPECT_GE(std::stoi(shown), 100) << "the count goes on from the old rank's requirement";
    }
    EXPECT_TRUE(counted.contains("110"));
    SavePicture("quests-new-rank");
    EXPECT_EQ(TextOf("RankHeader/SubRank"), "2");
    EXPECT_NEAR(Bar(), 110.f / 250, 1e-3);
    const auto secondSet = Worn();
    for (size_t piece = 0; piece < secondSet.size(); ++piece) {
        EXPECT_NE(secondSet[piece], firstSet[piece]) << "the server dresses every slot of a new rank anew";
    }

    Raise("RESEARCH_COMPLETED", "MUD", 1);
    Await(Resolve<QuestsController>().FetchQuests());
    Tap("Quest_research-mud/Claim");
    Advance(3s);
    EXPECT_NEAR(Bar(), 198.f / 250, 1e-3) << "the next claim still moves the bar";
}

TEST_F(Quests, ATimedQuestStartsRunsAndExpiresAndAForeshadowedOneWaitsForItsRank) {
    Launch();
    OpenQuests();
    EXPECT_TRUE(IsShown("Quest_first-glass/Locked"));
    EXPECT_FALSE(IsShown("Quest_first-glass/Claim"));
    ASSERT_TRUE(Model().Rank.Value()->NextSubRank);
    EXPECT_THAT(ShownTexts(Find("Quest_first-glass/Foreshadowed")),
                testing::Contains(std::to_string(*Model().Rank.Value()->NextSubRank)))
        << "it names the rank that it waits for";
    // A quest that waits, for its rank or its start, or that has run out unclaimed, is drawn faded.
    const auto faded = [this](std::string_view quest) {
        return Find(fmt::format("Quest_{}/Content", quest)).Opacity() < 1;
    };
    EXPECT_TRUE(faded("first-glass"));
    Tap("QuestsPage/SPECIAL");
    Advance(1s);
    SavePicture("quests-timed");
    EXPECT_THAT(TextOf("Quest_festival-rush/Timer"), testing::StartsWith("Starts in: 59m"));
    EXPECT_TRUE(faded("festival-rush"));
    EXPECT_FALSE(faded("lantern-week"));
    const std::string underAnHour = TextOf("Quest_festival-rush/Timer");
    Advance(2s);
    EXPECT_NE(TextOf("Quest_festival-rush/Timer"), underAnHour) << "a countdown under an hour goes down by seconds";
    EXPECT_THAT(TextOf("Quest_lantern-week/Timer"), testing::StartsWith("Ends in: 2d 23h"));

    Advance(2min);
    Clock::Advance(TimeSpan::FromMinutes(90));
    Tap("QuestsPage/ONCE");
    Tap("QuestsPage/SPECIAL");
    Advance(1s);
    EXPECT_THAT(TextOf("Quest_festival-rush/Timer"), testing::StartsWith("Ends in: 1h 2"));
    EXPECT_FALSE(faded("festival-rush"));
    const std::string hourAndMore = TextOf("Quest_festival-rush/Timer");
    Advance(61s);
    EXPECT_NE(TextOf("Quest_festival-rush/Timer"), hourAndMore) << "a countdown over an hour goes down by minutes";

    // A countdown goes by its own steps while it shows; it starts afresh from the clock when its tab comes back.
    Clock::Advance(TimeSpan::FromHours(2));
    Tap("QuestsPage/ONCE");
    Tap("QuestsPage/SPECIAL");
    Advance(1s);
    SavePicture("quests-expired");
    EXPECT_TRUE(IsShown("Quest_festival-rush/Expired"));
    EXPECT_FALSE(IsShown("Quest_festival-rush/Timer"));
    EXPECT_TRUE(faded("festival-rush"));
}

// A countdown goes by seconds up to exactly an hour and by minutes above it, turns from the start to the end at the
// very moment of the start, and stamps the quest expired at the very moment of the end, unless it has been claimed.
TEST_F(Quests, ATimedQuestsCountdownTurnsAtItsStartAndItsEnd) {
    Launch();
    OpenQuests();
    Tap("QuestsPage/SPECIAL");
    Advance(1s);
    auto& quest = QuestOf("lantern-week");
    const auto timer = [this] { return TextOf("Quest_lantern-week/Timer"); };
    const auto opacity = [this] { return Find("Quest_lantern-week/Content").Opacity(); };
    const auto window = [&](TimeSpan start, TimeSpan end) {
        const DateTime now = Resolve<TimeProvider>().Now();
        quest.LiveOpConfig.Set(LiveOpConfig{now + start, now + end});
    };

    window(TimeSpan::FromSeconds(3), TimeSpan::FromSeconds(3) + TimeSpan::FromHours(1));
    EXPECT_EQ(timer(), "Starts in: 3s");
    EXPECT_NEAR(opacity(), 0.6f, 0.01f) << "a quest that has not started is faded";
    Advance(1s);
    EXPECT_EQ(timer(), "Starts in: 2s");
    Advance(2s);
    EXPECT_EQ(timer(), "Ends in: 1h") << "at its start the quest runs";
    EXPECT_NEAR(opacity(), 1, 0.01f);
    Advance(1s);
    EXPECT_EQ(timer(), "Ends in: 59m 59s") << "exactly an hour left goes down by seconds";

    window(-TimeSpan::FromSeconds(1), TimeSpan::FromMinutes(90));
    EXPECT_EQ(timer(), "Ends in: 1h 30m");
    Advance(30s);
    EXPECT_EQ(timer(), "Ends in: 1h 30m") << "more than an hour left goes down by minutes";
    Advance(31s);
    EXPECT_EQ(timer(), "Ends in: 1h 29m");

    window(-TimeSpan::FromHours(1), TimeSpan::FromSeconds(2));
    EXPECT_EQ(timer(), "Ends in: 2s");
    Advance(1s);
    EXPECT_EQ(timer(), "Ends in: 1s");
    Advance(1.05s);
    EXPECT_TRUE(IsShown("Quest_lantern-week/Expired")) << "at its end the quest has expired";
    EXPECT_FALSE(IsShown("Quest_lantern-week/Timer"));
    EXPECT_NEAR(opacity(), 0.6f, 0.01f);

    window(-TimeSpan::FromHours(1), TimeSpan::FromSeconds(2));
    quest.Status.Set(QuestStatus::CLAIMED);
    Advance(3s);
    EXPECT_FALSE(IsShown("Quest_lantern-week/Expired")) << "a quest claimed before its end is not stamped";
    EXPECT_NEAR(opacity(), 1, 0.01f);
    window(TimeSpan::FromSeconds(3), TimeSpan::FromHours(1));
    EXPECT_FALSE(IsShown("Quest_lantern-week/Timer")) << "nor is a claimed quest given a countdown";
}

// The character on the quests page wears the pieces the player holds, and leaves an empty slot bare.
TEST_F(Quests, TheCharacterWearsOnlyThePiecesThePlayerHolds) {
    Launch();
    OpenQuests();
    const auto held = Model().Equipments.Value();
    ASSERT_TRUE(held);
    const auto head = held->GetEquipmentModel(EquipmentSlot::HEAD);
    ASSERT_TRUE(head);
    EXPECT_TRUE(IsShown("Avatar/Head"));
    EXPECT_TRUE(IsShown("Avatar/Feet"));

    auto fewer = std::make_shared<EquipmentCollectionModel>();
    fewer->Equipments.Add(head);
    Model().UpdateEquipment(fewer);
    Advance(1s);
    EXPECT_TRUE(IsShown("Avatar/Head"));
    EXPECT_FALSE(IsShown("Avatar/Feet"));
}

// The loyalty bonus stands under a quest's reward, in its own colour, from a single point on.
TEST_F(Quests, AQuestsRewardShowsItsBonusOnlyWhenThereIsOne) {
    Launch();
    OpenQuests();
    auto& quest = QuestOf("start-earth-mine");
    const struct {
        int Bonus;
        std::string Shown;
    } cases[] = {
        {1, "<line-height=80%>40<br><color=#FF4CCC>+1\n"},
        {0, "<line-height=80%>40\n"},
        {2, "<line-height=80%>40<br><color=#FF4CCC>+2\n"},
    };
    for (const auto& [bonus, shown] : cases) {
        quest.MultiplierBonusOxtalPoints.Set(bonus);
        Step();
        EXPECT_EQ(TextOf("Quest_start-earth-mine/Points"), shown) << bonus;
    }
}

// Only the tab picked last shows picked, whichever it is; and the page, left scrolled down, opens at the top again.
TEST_F(Quests, OneTabIsPickedAtATimeAndThePageOpensAtTheTop) {
    Launch();
    OpenQuests();
    const std::vector<std::string> tabs = {"ONCE", "SOCIAL", "DAILY", "WEEKLY", "SPECIAL"};
    for (const std::string& picked : {"SPECIAL", "SOCIAL", "ONCE", "WEEKLY", "DAILY"}) {
        Tap("QuestsPage/" + picked);
        Advance(1s);
        for (const std::string& tab : tabs) {
            EXPECT_EQ(Find("QuestsPage/" + tab).Get("checked").As<bool>(), tab == picked) << tab << " with " << picked;
        }
    }

    Tap("QuestsPage/ONCE");
    Advance(1s);
    const ScrollView list(Find("QuestsPage/Quests"));
    list.SetNormalizedPosition({0, 0});
    Advance(1s);
    ASSERT_LT(list.NormalizedPosition().Y, 0.5f) << "the story's quests fill more than the page";
    Tap("HalvoraButton");
    Advance(2s);
    OpenQuests();
    EXPECT_NEAR(list.NormalizedPosition().Y, 1, 1e-3);
    EXPECT_NEAR(list.NormalizedPosition().X, 0, 1e-3);
}

// New points wait a moment, then fill the bar and count up over a second, and stand at their total from then on.
TEST_F(Quests, NewPointsFillTheBarAfterAMomentAndOverASecond) {
    Launch();
    OpenQuests();
    ASSERT_EQ(TextOf("RankHeader/RankProgress"), "0/100");
    ASSERT_FLOAT_EQ(Bar(), 0);
    Model().QuestPoints.Set(BigInteger(60));
    Advance(0.65s);
    EXPECT_FLOAT_EQ(Bar(), 0) << "the bar waits";
    EXPECT_EQ(TextOf("RankHeader/RankProgress"), "0/100");
    Advance(0.55s);
    EXPECT_GT(Bar(), 0.1f) << "and then fills";
    EXPECT_LT(Bar(), 0.6f);
    const int counted = std::stoi(TextOf("RankHeader/PointsText"));
    EXPECT_GT(counted, 0);
    EXPECT_LT(counted, 60);
    Advance(0.55s);
    EXPECT_FLOAT_EQ(Bar(), 0.6f) << "over a second";
    EXPECT_EQ(TextOf("RankHeader/RankProgress"), "60/100");
    EXPECT_EQ(TextOf("RankHeader/PointsText"), "60");
}

// A rank that a single point reaches starts with an empty bar, as any other.
TEST_F(Quests, ARankOfASinglePointStartsWithAnEmptyBar) {
    EditQuests(R"("subRank": 2, "requiredPoints": 100)", R"("subRank": 2, "requiredPoints": 1)");
    Launch();
    OpenQuests();
    EXPECT_EQ(TextOf("RankHeader/RankProgress"), "0/1");
    EXPECT_FLOAT_EQ(Bar(), 0);
}

TEST_F(Quests, ATabWithoutQuestsSaysSo) {
    // The community's quest moves to the story, so that the social tab keeps only the partner's, which stay out.
    EditQuests(R"("target": 2, "tab": "SOCIAL")", R"("target": 2, "tab": "ONCE")");
    Launch();
    OpenQuests();
    Tap("QuestsPage/SOCIAL");
    Advance(1s);
    SavePicture("quests-empty");
    EXPECT_TRUE(IsShown("NoQuests"));
    Tap("QuestsPage/ONCE");
    Advance(1s);
    EXPECT_FALSE(IsShown("NoQuests"));
    EXPECT_TRUE(IsShown("Quest_grow-together"));
    Tap("QuestsPage/SOCIAL");
    Advance(1s);
    Tap("QuestsPage/SOCIAL");
    Advance(1s);
    const Node rows = Find("NoQuests").Parent();
    EXPECT_EQ(std::ranges::count_if(
                  rows.Children(),
                  [](const Node& row) { return row.IsActiveInHierarchy() && row.Name().starts_with("NoQuests"); }),
              1)
        << "a second visit, and a second tap, say so once";
}

// A quest that comes while the page is open stands on its own tab only, until the player picks that tab.
TEST_F(Quests, AQuestThatComesWhileThePageIsOpenShowsOnItsOwnTab) {
    Launch();
    OpenQuests();
    const auto arrive = [&](const std::string& id, const std::string& tab) {
        Model().Quests.Add(std::make_shared<QuestModel>(QuestWithProgressDto{
            .Status = "IN_PROGRESS",
            .Quest = {.Id = id, .Name = id, .Reward = 5, .Target = 3, .Tab = tab, .Period = "DAILY"}}));
        Advance(1s);
    };
    arrive("late-daily", "DAILY");
    arrive("late-story", "ONCE");
    EXPECT_FALSE(IsShown("Quest_late-daily")) << "not on the story's tab";
    EXPECT_TRUE(IsShown("Quest_late-story"));
    Tap("QuestsPage/DAILY");
    Advance(1s);
    EXPECT_TRUE(IsShown("Quest_late-daily"));
    EXPECT_FALSE(IsShown("Quest_late-story"));
}

// A claimed step brings the group's next one, whose bar and numbers are drawn against its own target at once.
TEST_F(Quests, AGroupQuestsNextStepIsDrawnAgainstItsNewTarget) {
    ClaimTheFirstMudStep();
    SavePicture("quests-next-step");
    ASSERT_EQ(QuestOf("master-mud").Target, 40);
    EXPECT_EQ(TextOf("Quest_master-mud/Progress"), "25/40");
    const float bar = Slider(Find("Quest_master-mud/Progress")).GetValue();
    EXPECT_LT(bar, 1.f);
    EXPECT_FLOAT_EQ(bar, QuestOf("master-mud").CalculateProgress());
    // Each claimed step is a whole star.
    std::vector<std::string> stars;
    for (const auto& star : Find("Quest_master-mud/Stars").GetComponentsInChildren<StarStateRenderer>()) {
        const auto images = star.GetNode().GetComponentsInChildren<Image>();
        stars.push_back(images.size() == 2 ? "half" : images.at(0).GetSprite().Name());
    }
    EXPECT_THAT(stars, testing::ElementsAre("star", "star_empty", "star_empty"));
}

// The answer to a claimed step holds the group's next step, still in progress: the claim ends with it, and the
// next step is claimed in its turn.
TEST_F(Quests, AGroupQuestsNextStepIsClaimedOnceItIsDone) {
    ClaimTheFirstMudStep();
    SavePicture("quests-step-claimed");
    EXPECT_FALSE(IsShown("Quest_master-mud/Claiming")) << "the claimed step's spinner goes with it";
    EXPECT_FALSE(IsShown("Quest_master-mud/Claim"));

    Raise("RESOURCE_COLLECTED", "MUD", 15);
    Await(Resolve<QuestsController>().FetchQuests());
    ASSERT_EQ(TextOf("Quest_master-mud/Progress"), "40/40");
    SavePicture("quests-next-step-ready");
    const BigInteger before = Model().QuestPoints.Value();
    Tap("Quest_master-mud/Claim");
    Advance(3s);
    EXPECT_GT(Model().QuestPoints.Value(), before);
    EXPECT_EQ(QuestOf("master-mud").Target, 100);
    EXPECT_FALSE(IsShown("Quest_master-mud/Claiming"));
}

// The top rank has no bar left to fill, yet its header counts the points as they come.
TEST_F(Quests, TheTopRankStillShowsItsPoints) {
    EditQuests(R"(,
    {"name": "Warden", "subRank": 1, "requiredPoints": 3200})",
               "");
    Launch("late");
    OpenQuests();
    SavePicture("quests-top-rank");
    ASSERT_EQ(TextOf("RankHeader/RankName"), "Gardener");
    ASSERT_EQ(Model().Rank.Value()->NextRankId, std::nullopt);
    EXPECT_EQ(TextOf("RankHeader/PointsText"), "2,750");

    Raise("FACTORY_STARTED", "", 5);
    Await(Resolve<QuestsController>().FetchQuests());
    Tap("QuestsPage/DAILY");
    Tap("Quest_daily-runs/Claim");
    Advance(3s);
    EXPECT_EQ(TextOf("RankHeader/PointsText"), "2,794");

    // The loyalty bonus is what the multiplier adds to the points, never less than nothing.
    for (const auto& [multiplier, bonus] : {std::pair{1.25f, "+25%"},
                                            {1.f, "+0%"},
                                            {0.5f, "+0%"},
                                            {1.0125f, "+1.25%"},
                                            {1.00126f, "+0.13%"},
                                            {2.f, "+100%"}}) {
        Model().LoyaltyMultiplier.Set(multiplier);
        EXPECT_THAT(TextOf("RankHeader/Loyalty"), testing::EndsWith(bonus)) << multiplier;
    }
}

// A refused claim is logged in the server's own words, and in none when it gives none.
TEST_F(Quests, ARefusedClaimIsLoggedAsTheServerWordsIt) {
    Launch();
    Raise("RESOURCE_COLLECTED", "MUD", 25);
    Await(Resolve<QuestsController>().FetchQuests());
    OpenQuests();
    for (const std::string error : {R"("Quest already claimed")", "null"}) {
        Backend().DamageReplies(
            [error](const std::string& text) {
                Json answer = Json::Parse(text);
                answer["data"]["completeQuest"] = Json::Parse(R"({"success": false, "error": )" + error + "}");
                return answer.ToString();
            },
            "completeQuest");
        const auto quest = *std::ranges::find(Model().Quests, "master-mud", &QuestModel::Id);
        ForgetLoggedLines();
        EXPECT_FALSE(Await(Resolve<QuestsController>().ClaimQuest(quest)));
        EXPECT_FALSE(quest->IsClaiming.Value());
        Advance(1s);
        EXPECT_TRUE(IsShown("Quest_master-mud/Claim")) << "a refused claim gives the quest its button back";
        std::vector<std::string> logged;
        for (const std::string& line : LoggedLines()) {
            if (const size_t at = line.find("Failed to claim quest master-mud:"); at != std::string::npos) {
                logged.push_back(line.substr(at));
            }
        }
        const std::string words = error == "null" ? "" : " Quest already claimed";
        EXPECT_THAT(logged,
                    testing::ElementsAre(testing::MatchesRegex("Failed to claim quest master-mud:" + words + "\\s*")))
            << error;
    }
    Backend().DamageReplies({});
}

// A link that names the secure web goes to the browser, which opens only a whole web address; any other text leads
// back to the town.
TEST_F(Quests, TheInfoModalsLinkGoesToTheBrowserOrBackToTheTown) {
    Launch();
    const auto rank = Model().Rank.Value();
    const struct {
        std::string link;
        bool opened;
        Page after;
    } cases[] = {
        {"https://halvora.example/guide", true, Page::QUESTS},
        {"https:halvora.example", false, Page::QUESTS},
        {"town", false, Page::HALVORA},
    };
    for (const auto& with : cases) {
        Resolve<PageModel>().CurrentPage.Set(Page::QUESTS);
        Advance(2s);
        const auto before = ThisDevice.OpenedUrls();
        Await(CreateMissionsInfoModal(Resolve<ModalFactory>(), "Title", "Description", with.link, false, rank));
        Advance(1s);
        Tap("MissionsInfoModal/GoThere");
        Advance(1s);
        EXPECT_FALSE(IsShown("MissionsInfoModal")) << with.link;
        EXPECT_EQ(ThisDevice.OpenedUrls().size(), before.size() + (with.opened ? 1 : 0)) << with.link;
        EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), with.after) << with.link;
    }
    EXPECT_EQ(TimesLogged("Refused to open a link"), 1);
    // A quest that waits for its rank, or one without a link, shows no way there.
    for (const auto& [link, foreshadowed] : {std::pair{"town", true}, {"", false}}) {
        Await(CreateMissionsInfoModal(Resolve<ModalFactory>(), "Title", "Description", link, foreshadowed, rank));
        Advance(1s);
        EXPECT_FALSE(IsShown("MissionsInfoModal/GoThere")) << link;
        EXPECT_EQ(IsShown("MissionsInfoModal/RequiredRank"), foreshadowed) << link;
        Tap("MissionsInfoModal/Close");
        Advance(1s);
    }
}

} // namespace
} // namespace Trelk::Testing
