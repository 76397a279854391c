#include "masterpieces/views/events/PrizePoolUIView.h"

#include "masterpieces/models/PrizePoolModel.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

// The prize pool's banner groups the digits in threes from the right, whatever their count, and writes two decimals.
TEST(PrizePool, TheAmountIsGroupedInThreesWithTwoDecimals) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0.00"},
        {"7", "7.00"},
        {"12", "12.00"},
        {"999", "999.00"},
        {"1000", "1,000.00"},
        {"1234", "1,234.00"},
        {"25000", "25,000.00"},
        {"123456", "123,456.00"},
        {"1234567", "1,234,567.00"},
        {"-1234", "-1,234.00"},
        {"-999", "-999.00"},
    };
    for (const auto& [digits, shown] : cases) {
        EXPECT_EQ(PrizePoolUIView::FormatAmount(digits), shown) << digits;
    }
}

// Until the server names a pool, the banner reads nothing won yet.
TEST(PrizePool, ThePoolReadsZeroUntilTheServerNamesOne) {
    PrizePoolModel model;
    model.UpdatePrizePool(std::nullopt);
    EXPECT_EQ(PrizePoolUIView::FormatAmount(model.Amount.Value().ToString()), "0.00");
    EXPECT_EQ(model.Symbol.Value(), "");
    model.UpdatePrizePool(PrizePoolDTO{.Symbol = "DRISK", .Amount = BigInteger(7)});
    EXPECT_EQ(PrizePoolUIView::FormatAmount(model.Amount.Value().ToString()), "7.00");
}

} // namespace
} // namespace Trelk::Core
