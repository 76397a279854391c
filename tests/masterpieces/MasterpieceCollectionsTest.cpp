#include "masterpieces/models/EventCollectionModel.h"
#include "masterpieces/models/MasterpieceCollectionModel.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

std::shared_ptr<MasterpieceModel> Build(int id, const std::string& name) {
    auto masterpiece = std::make_shared<MasterpieceModel>();
    masterpiece->MasterpieceId.Set(id);
    masterpiece->Name.Set(name);
    return masterpiece;
}

std::vector<std::string> Names(const MasterpieceCollectionModel& collection) {
    std::vector<std::string> names;
    for (const auto& masterpiece : collection.Masterpieces()) {
        names.push_back(fmt::format("{} {}", masterpiece->MasterpieceId.Value(), masterpiece->Name.Value()));
    }
    std::ranges::sort(names);
    return names;
}

// The server's list of builds under way replaces the held one: a build it still lists is updated in place, one it no
// longer lists goes, and a new one comes.
TEST(MasterpieceCollections, TheBuildsUnderWayFollowTheServersList) {
    MasterpieceCollectionModel collection;
    const auto lantern = Build(2, "Lantern");
    collection.UpdateFrom({Build(1, "Statue"), lantern});
    EXPECT_THAT(Names(collection), testing::ElementsAre("1 Statue", "2 Lantern"));

    collection.UpdateFrom({Build(2, "Great Lantern"), Build(3, "Windmill")});
    EXPECT_THAT(Names(collection), testing::ElementsAre("2 Great Lantern", "3 Windmill"));
    EXPECT_EQ(collection.GetById("2"), lantern) << "the held build is updated, not replaced";

    collection.UpdateFrom({});
    EXPECT_TRUE(collection.Masterpieces().empty());
}

// The resource bar marks the resources of any event: every definition's symbols, each once, in their first order.
TEST(MasterpieceCollections, TheEventSymbolsAreThoseOfEveryDefinitionEachOnce) {
    EventCollectionModel events;
    EXPECT_TRUE(events.GetEventSymbols().empty());
    events.EventDefinitions.Add(
        std::make_shared<EventDefinitionModel>(EventDefinitionDTO{.SkinName = "spring", .Symbols = {"PETAL", "SEED"}}));
    events.EventDefinitions.Add(std::make_shared<EventDefinitionModel>(
        EventDefinitionDTO{.SkinName = "summer", .Symbols = {"SEED", "SHELL", "PETAL", "SAND"}}));
    EXPECT_THAT(events.GetEventSymbols(), testing::ElementsAre("PETAL", "SEED", "SHELL", "SAND"));
}

} // namespace
} // namespace Trelk::Core
