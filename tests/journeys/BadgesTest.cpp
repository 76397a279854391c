#include "engagement/clients/BadgeClient.h"
#include "masterpieces/models/EventBoosterModel.h"
#include "platform/storage/Preferences.h"
#include "sandbox/account/Account.h"
#include "sandbox/core/Context.h"
#include "state/models/AccountModel.h"
#include "support/TownMapGame.h"
#include "ui/models/PageModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class Badges : public TownMapGame {
protected:
    int Count(BadgeType type, const std::string& prefix = {}) {
        return Resolve<IBadgeClient>().GetBadge(type, prefix)->Count.Value();
    }
};

TEST_F(Badges, TheWorkshopDotAppearsWithNewPointsClearsOnItsPageAndSurvivesARestart) {
    Launch("mid");
    EXPECT_EQ(Count(BadgeType::WORKSHOP), 0);
    Resolve<AccountModel>().SkillPoints.Set(Resolve<AccountModel>().SkillPoints.Value() + 1);
    EXPECT_EQ(Count(BadgeType::WORKSHOP), 1);
    Restart();
    EXPECT_EQ(Count(BadgeType::WORKSHOP), 1) << "the count is kept on the device";
    LookAtBase();
    SavePicture("badges-workshop");

    Resolve<PageModel>().CurrentPage.Set(Page::WORKSHOP);
    Advance(1s);
    EXPECT_EQ(Count(BadgeType::WORKSHOP), 0);
    EXPECT_EQ(Resolve<Preferences>().GetInt("WORKSHOP", -1), 0);
}

TEST_F(Badges, OneClaimedBoosterLeavesTheDotOfAnotherThatIsClaimable) {
    Launch("mid");
    auto& boosters = Resolve<AccountModel>().EventBoosters;
    boosters.Clear();
    boosters.Add(std::make_shared<EventBoosterModel>(
        EventBoosterDTO{.EventId = 1, .Amount = 1, .Claimed = false, .NftsAmount = 2}));
    boosters.Add(std::make_shared<EventBoosterModel>(
        EventBoosterDTO{.EventId = 2, .Amount = 1, .Claimed = false, .NftsAmount = 1}));
    EXPECT_EQ(Count(BadgeType::CLAIMABLE_EVENT_BOOSTER), 1);
    boosters[0]->Claimed.Set(true);
    EXPECT_EQ(Count(BadgeType::CLAIMABLE_EVENT_BOOSTER), 1) << "the second is still claimable";
    boosters[1]->Claimed.Set(true);
    EXPECT_EQ(Count(BadgeType::CLAIMABLE_EVENT_BOOSTER), 0);
}

TEST_F(Badges, ACounterIsWrittenOnlyWhenItChangesAndAPrefixMakesACounterOfItsOwn) {
    Launch("mid");
    auto& badges = Resolve<IBadgeClient>();
    auto& preferences = Resolve<Preferences>();
    badges.SetBadgeCount(BadgeType::EXCHANGE, "ab", 2);
    EXPECT_EQ(preferences.GetInt("AB_EXCHANGE"), 2);
    preferences.DeleteKey("AB_EXCHANGE");
    badges.SetBadgeCount(BadgeType::EXCHANGE, "ab", 2);
    badges.ChangeBadgeCountBy(BadgeType::EXCHANGE, "ab", 0);
    EXPECT_FALSE(preferences.HasKey("AB_EXCHANGE")) << "an equal count writes nothing";
    EXPECT_EQ(badges.GetBadge(BadgeType::EXCHANGE, "")->Id(), "EXCHANGE");
    EXPECT_EQ(Count(BadgeType::EXCHANGE), 0);
}

} // namespace
} // namespace Trelk::Testing
