#include "masterpieces/factories/MasterpieceFactory.h"
#include "masterpieces/models/MasterpieceModel.h"
#include "masterpieces/views/contribution/MasterpieceInputView.h"
#include "state/models/ResourceModel.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

/// A build that wants 100 MUD and has been given 60 of them.
std::shared_ptr<MasterpieceResourceProgressModel> Wanting(double given) {
    auto progress = std::make_shared<MasterpieceResourceProgressModel>(MakeResource("MUD", given), 0.05f);
    progress->Target.Set(100);
    return progress;
}

// A typed amount stands when the player holds it and the build still wants it; nothing typed, or 0, always stands.
TEST(ContributionInput, AnAmountStandsWhenItIsHeldAndStillWanted) {
    const struct {
        std::shared_ptr<MasterpieceResourceProgressModel> Progress;
        std::shared_ptr<ResourceModel> Held;
        const char* Typed;
        bool Valid;
    } cases[] = {
        {Wanting(60), MakeResource("MUD", 50), "40", true},
        {Wanting(60), MakeResource("MUD", 50), "41", false},
        {Wanting(60), MakeResource("MUD", 30), "30", true},
        {Wanting(60), MakeResource("MUD", 30), "31", false},
        {Wanting(60), MakeResource("MUD", 50), "1", true},
        {Wanting(60), MakeResource("MUD", 50), "", true},
        {Wanting(60), MakeResource("MUD", 50), "0", true},
        {Wanting(60), MakeResource("MUD", 50), "mud", false},
        {Wanting(60), MakeResource("MUD", 50), "2.5", false},
        // One unit short, it takes that unit.
        {Wanting(99), MakeResource("MUD", 50), "1", true},
        {Wanting(99), MakeResource("MUD", 50), "2", false},
        // A build that has all it wants takes no more, and neither does one the player holds none of.
        {Wanting(100), MakeResource("MUD", 50), "1", false},
        {Wanting(100), MakeResource("MUD", 50), "0", true},
        {Wanting(120), MakeResource("MUD", 50), "1", false},
        {Wanting(60), nullptr, "1", false},
        {Wanting(60), nullptr, "0", true},
        {nullptr, MakeResource("MUD", 50), "1", false},
        {nullptr, MakeResource("MUD", 50), "", true},
    };
    for (const auto& [progress, held, typed, valid] : cases) {
        const double wanted = progress ? progress->RemainingAmount() : 0;
        const double owned = held ? held->Amount.Value() : -1;
        EXPECT_EQ(MasterpieceInputValidator(progress, held).IsValid(typed), valid)
            << "\"" << typed << "\" of " << owned << " held, " << wanted << " wanted";
    }
}

class ContributionRows : public Testing::Game {};

// A build's row of one resource fills its bar by the share given; a resource it wants none of shows full.
TEST_F(ContributionRows, AResourceRowFillsByTheShareGiven) {
    Launch();
    const auto progress = std::make_shared<MasterpieceResourceProgressModel>(MakeResource("MUD", 0), 0.05f);
    const Node row = Resolve<MasterpieceFactory>().CreateResourceProgressRow(progress, Find("ModalCanvas")).GetNode();
    const struct {
        double Target;
        double Given;
        float Fill;
        const char* Spent;
    } cases[] = {
        {0, 0, 1, "0"}, {0, 5, 1, "5"}, {1, 0, 0, "0"}, {1, 1, 1, "1"}, {2, 1, 0.5f, "1"}, {100, 60, 0.6f, "60"},
    };
    for (const auto& [target, given, fill, spent] : cases) {
        progress->Target.Set(target);
        progress->Resource->Amount.Set(given);
        EXPECT_FLOAT_EQ(Slider(row.Find("Bar")).GetValue(), fill) << given << " of " << target;
        EXPECT_EQ(Text(row.Find("Spent")).GetText(), spent) << given << " of " << target;
        EXPECT_EQ(Text(row.Find("Required")).GetText(), fmt::format("{}", target)) << given << " of " << target;
    }
}

} // namespace
} // namespace Trelk::Core
