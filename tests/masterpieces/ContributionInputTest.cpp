#include "masterpieces/models/MasterpieceModel.h"
#include "masterpieces/views/contribution/MasterpieceInputView.h"
#include "state/models/ResourceModel.h"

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

} // namespace
} // namespace Trelk::Core
