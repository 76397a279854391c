#include "economy/models/ExchangeModel.h"
#include "economy/models/TradeModels.h"
#include "sandbox/account/Account.h"
#include "state/models/AccountModel.h"
#include "support/Game.h"
#include "ui/models/PageModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::Contains;

class Economy : public Game {
protected:
    void Open(Page page) {
        Resolve<PageModel>().CurrentPage.Set(page);
        Advance(2s);
    }

    double Held(const std::string& symbol) { return GetValueBySymbol(Resolve<AccountModel>().Resources, symbol); }
};

TEST_F(Economy, ASwapTakesTheInputAtOnceAndBringsTheOutputWhenItSettles) {
    Launch("mid");
    Open(Page::EXCHANGE);
    SavePicture("exchange");
    EXPECT_TRUE(IsShown("ExchangePage/Prices"));
    const double earth = Held("EARTH");
    const double coins = Held("COIN");

    Type("ExchangePage/Give", "2.5");
    Advance(1s);
    SavePicture("exchange-quote");
    EXPECT_TRUE(IsShown("ExchangePage/Swap"));
    EXPECT_THAT(TextOf("ExchangePage/Impact"), testing::EndsWith(" %"));

    Tap("ExchangePage/Swap");
    Advance(0.5s);
    SavePicture("exchange-pending");
    EXPECT_TRUE(IsShown("ExchangePage/PendingTrades"));
    EXPECT_DOUBLE_EQ(Held("EARTH"), earth - 2.5);
    EXPECT_DOUBLE_EQ(Held("COIN"), coins);

    Advance(10s);
    Sync();
    SavePicture("exchange-settled");
    EXPECT_FALSE(IsShown("ExchangePage/PendingTrades"));
    EXPECT_GT(Held("COIN"), coins);
    EXPECT_DOUBLE_EQ(Held("EARTH"), earth - 2.5);
    EXPECT_DOUBLE_EQ(Backend().Balance("COIN"), Held("COIN"));
}

} // namespace
} // namespace Trelk::Testing
