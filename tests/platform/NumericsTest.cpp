/*
 * Pins the arithmetic of the number types, along with colours, curves, rotations, random draws and
 * identifiers. The cases sit where results are easily lost: at the ends of a range, on ties in
 * rounding, and where scale or order has to survive. Random draws use fixed seeds and the
 * identifiers a frozen clock, so each run sees the same conditions.
 */
#include "platform/numerics/Color.h"
#include "platform/numerics/Curve.h"
#include "platform/numerics/Decimal.h"
#include "platform/numerics/Random.h"
#include "platform/numerics/Uuid.h"
#include "platform/text/Enum.h"
#include "platform/time/Clock.h"

#include <gmock/gmock.h>

namespace Trelk {
namespace {

using namespace std::chrono_literals;

Decimal D(std::string_view text) {
    return Decimal::Parse(text);
}

TEST(Math, CastsSaturateAndHalvesRoundToEven) {
    EXPECT_EQ(Math::SaturatingCast<int>(3e9f), INT32_MAX);
    EXPECT_EQ(Math::SaturatingCast<int64_t>(-1e300), INT64_MIN);
    EXPECT_EQ(Math::SaturatingCast<int>(std::nan("")), 0);
    EXPECT_EQ(Math::SaturatingCast<int>(int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(-3.5), -4);
}

TEST(Quaternion, TiltsForwardDownAndGivesItsAnglesBack) {
    // A positive turn about X tips forward, (0, 0, 1), towards the ground: 45 degrees gives about
    // (0, -0.71, 0.71).
    EXPECT_LT(Vector3::Distance(Quaternion::Euler(45, 0, 0) * Vector3::Forward, Vector3{0, -1, 1}.Normalized()), 1e-6);
    EXPECT_LT(Vector3::Distance(Quaternion::Euler(30, 200, 70).EulerAngles(), {30, 200, 70}), 1e-2);
    // Blending takes the shorter way round: 300 degrees is 60 backwards, half of that is 30
    // backwards, read as 330. The long way would give 150.
    const Quaternion halfway = Quaternion::Slerp({}, Quaternion::Euler(0, 300, 0), 0.5f);
    EXPECT_NEAR(halfway.EulerAngles().Y, 330, 1e-2);
}

TEST(Color, ReadsEveryHexForm) {
    // In the short form each digit stands for a doubled one, f80 for ff8800, and a missing alpha
    // is full.
    EXPECT_EQ(Color::FromHex("#f80").ToString(), "#FF8800FF");
    EXPECT_EQ(Color::FromHex("3A265080").ToHexRgba(), "3A265080");
    for (const char* bad : {"", "#12", "12345", "0x1234", "gggggg"}) {
        EXPECT_FALSE(Color::TryParseHex(bad)) << bad;
    }
}

TEST(Curve, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Evaluate(ease, step / 1000.f), Evaluate(ease, (step + 1) / 1000.f), 0.02) << EnumName(ease);
        }
    }
    // 1.5 is a quarter of the way from 1 to 3, hence 10 + 10 / 4 = 12.5. Past its last key a curve
    // holds that key's value.
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 4).Evaluate(7), 4);
}

TEST(Curve, KeysAtTheSameTimeKeepTheirOrder) {
    // Enough keys that an unstable sort would reorder those that tie.
    std::vector<Keyframe> keys;
    for (int key = 0; key < 40; ++key) {
        // Keys 0, 4, 8 and so on share time 0 and come in with rising values, so the list is
        // sorted by time and value only if ties keep their order.
        keys.push_back({static_cast<float>(key % 4), static_cast<float>(key)});
    }
    EXPECT_TRUE(std::ranges::is_sorted(Curve(keys).Keys(), {},
                                       [](const Keyframe& key) { return std::pair(key.Time, key.Value); }));
}

TEST(Random, RepeatsForASeedAndStaysInRange) {
    Random first(7), second(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // The upper bound is left out: 3 never turns up, while -2 does.
        const int value = first.Range(-2, 3);
        ASSERT_EQ(value, second.Range(-2, 3));
        seen.insert(value);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1, 2));
}

TEST(Random, PointsOfTheSphereAreEvenOverItsSurface) {
    Random random(11);
    constexpr int Draws = 4000;
    double flatSpread = 0;
    for (int draw = 0; draw < Draws; ++draw) {
        const Vector3 point = random.OnUnitSphere();
        ASSERT_NEAR(point.SqrMagnitude(), 1, 1e-5);
        flatSpread += point.X * point.X + point.Z * point.Z;
    }
    // Two of three squared coordinates on average; a point even over a disc would give a half.
    EXPECT_NEAR(flatSpread / Draws, 2.0 / 3, 0.02);
}

TEST(BigInteger, ComputesAndConvertsBeyond64Bits) {
    const BigInteger wei = BigInteger::Pow(10, 18) * 123'456'789;
    EXPECT_EQ(wei.ToString(), "123456789000000000000000000");
    EXPECT_EQ(BigInteger::FromHex("0x" + wei.ToHex()), wei);
    EXPECT_EQ(BigInteger::FromBytes(wei.ToBytes(32)), wei);
    EXPECT_EQ(BigInteger(255).ToHex(), "ff");
    EXPECT_EQ(BigInteger(INT64_MIN).ToInt64(), INT64_MIN);
    // Narrowing to an int saturates instead of wrapping.
    EXPECT_EQ(wei.ToInt(), INT32_MAX);
    EXPECT_DOUBLE_EQ(wei.ToDouble(), 1.23456789e26);
    // Division cuts towards zero: -7 / 2 is -3, where rounding down would give -4.
    EXPECT_EQ(BigInteger::Parse("-007") / 2, -3);
    EXPECT_EQ(wei - wei, BigInteger::Parse("-0"));
    EXPECT_TRUE(-wei < -1 && BigInteger(-1) < 0 && BigInteger(5) < wei);
    EXPECT_FALSE(BigInteger::TryParse("1.5") || BigInteger::TryParse("-"));
    EXPECT_THROW(wei / 0, std::overflow_error);
}

TEST(Decimal, IsExactAndKeepsItsScale) {
    // A sum keeps the longer scale and a product adds both, so two places times one gives the
    // three of -3.000. Ties round to even unless told otherwise: 2.345 becomes 2.34, but 2.35 in
    // size when halves go away from zero. A double is taken by its leading digits, so 0.1 + 0.2,
    // stored as 0.30000000000000004, reads 0.3.
    const std::pair<Decimal, const char*> cases[] = {
        {D("0.1") + D("0.20"), "0.30"},
        {D("1.50") * D("-2.0"), "-3.000"},
        {D("1.50") / 3, "0.50"},
        {Decimal(2) / -3, "-0.6666666666666666666666666667"},
        {Decimal(100) / 3, "33.333333333333333333333333333"},
        {Decimal(10) / D("0.04"), "250"},
        {D("7.5") % 2, "1.5"},
        {D("2.345").Round(2), "2.34"},
        {D("-2.345").Round(2, Rounding::HalfAwayFromZero), "-2.35"},
        {D("-0.1").Floor(), "-1"},
        {D("1.5e3"), "1500"},
        {D("1e-40"), "0.0000000000000000000000000000"},
        {Decimal(0.1 + 0.2), "0.3"},
        {Decimal(1.23456789f), "1.234568"},
        {Decimal(BigInteger::Pow(10, 30), 18).Normalized(), "1000000000000"},
        {Decimal::MaxValue(), "79228162514264337593543950335"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text);
    }
    // The scale shows in the text but plays no part in equality.
    EXPECT_EQ(D("1.50"), D("1.5"));
    // Shifted by 18 places the value is 1.999, and the fraction is cut, not rounded.
    EXPECT_EQ(D("0.000000000000000001999").ToBigInteger(18), 1);
}

TEST(Decimal, RefusesWhatItCannotHold) {
    EXPECT_THROW(Decimal::MaxValue() + 1, std::overflow_error);
    EXPECT_THROW(Decimal(1) / 0, std::overflow_error);
    EXPECT_THROW(Decimal{std::nan("")}, std::overflow_error);
    // The last text is the largest value plus one, so parsing has the same limit as adding.
    for (const char* bad : {"", ".", "1.2.3", "1e", "--1", "1e30", "79228162514264337593543950336"}) {
        EXPECT_FALSE(Decimal::TryParse(bad)) << bad;
    }
}

TEST(Uuid, VersionSevenKeepsItsOrderWhenTheClockStandsOrStepsBack) {
    Clock::Freeze(DateTime(2031, 5, 1));
    std::vector<std::string> ids(5000);
    // The clock stands still for all 5000 ids, so their order cannot come from the time alone; the
    // one added after the step back must still sort last.
    std::ranges::generate(ids, Uuid::V7);
    Clock::Advance(-1h);
    ids.push_back(Uuid::V7());
    // The clock is shared by the whole program and has to run again before the test ends.
    Clock::Release();

    // Looks for a neighbour that is equal or smaller, so a repeated id fails as well as a
    // misplaced one.
    EXPECT_EQ(std::ranges::adjacent_find(ids, std::greater_equal()), ids.end());
    EXPECT_THAT(ids.front(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

} // namespace
} // namespace Trelk
