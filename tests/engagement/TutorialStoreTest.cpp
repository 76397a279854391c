#include "engagement/converters/TutorialConverter.h"
#include "engagement/models/TutorialModel.h"
#include "platform/text/Enum.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

// The tutorial's step is stored by name: every step, written and read back, is the step it was, under its own name.
TEST(TutorialStore, EveryStepReadsBackAsItself) {
    const TutorialConverter converter;
    std::set<std::string> names;
    for (const auto state : EnumValues<TutorialState>()) {
        TutorialModel model;
        model.State.Set(state);
        const TutorialDTO stored = converter.Convert(model);
        EXPECT_TRUE(names.insert(stored.State).second) << stored.State << " names two steps";
        EXPECT_EQ(converter.Convert(stored)->State.Value(), state) << stored.State;
    }
    EXPECT_EQ(names.size(), 24U);
}

} // namespace
} // namespace Trelk::Core
