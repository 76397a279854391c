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

const DateTime Start(2030, 3, 1);
const DateTime End(2030, 3, 15);

std::shared_ptr<EventModel> Event(int id, const std::string& skin, std::optional<DateTime> end = End) {
    return std::make_shared<EventModel>(
        EventDTO{.Id = id, .Name = skin, .StartTime = Start, .EndTime = end, .SkinName = skin, .Code = "code"});
}

std::shared_ptr<EventDefinitionModel> Definition(const std::string& skin, std::vector<std::string> symbols) {
    return std::make_shared<EventDefinitionModel>(EventDefinitionDTO{.SkinName = skin, .Symbols = std::move(symbols)});
}

// An event runs from its start up to, not including, its end, and an open-ended one runs on; it has ended only
// after its end.
TEST(MasterpieceCollections, AnEventRunsFromItsStartUntilItsEnd) {
    const auto oneMs = TimeSpan::FromMilliseconds(1);
    const struct {
        DateTime Now;
        std::optional<DateTime> End;
        bool Running;
        bool Ended;
    } cases[] = {
        {Start - oneMs, End, false, false},
        {Start, End, true, false},
        {End - oneMs, End, true, false},
        {End, End, false, false},
        {End + oneMs, End, false, true},
        {End + oneMs, std::nullopt, true, false},
        {Start - oneMs, std::nullopt, false, false},
    };
    for (const auto& [now, end, running, ended] : cases) {
        const auto event = Event(1, "spring", end);
        EXPECT_EQ(event->IsRunning(now), running) << now.ToString() << (end ? "" : " open-ended");
        EXPECT_EQ(event->IsEnded(now), ended) << now.ToString() << (end ? "" : " open-ended");
    }
}

// The symbols of the displayed event count as running only while it runs; a definition is found by its skin name
// in any case, or by one of its symbols, and an event by its id.
TEST(MasterpieceCollections, TheEventQueriesAnswerForTheDisplayedEventAndItsDefinitions) {
    EventCollectionModel events;
    events.EventDefinitions.Add(Definition("spring", {"PETAL", "SEED"}));
    events.EventDefinitions.Add(Definition("summer", {"SHELL"}));
    events.Events.Add(Event(7, "spring"));
    events.Events.Add(Event(9, "summer"));

    EXPECT_FALSE(events.IsEventRunningForSymbol("PETAL", Start)) << "no event displayed";
    events.CurrentDisplayedEvent.Set(events.GetEventById(7));
    const struct {
        const char* Symbol;
        DateTime Now;
        bool Running;
    } running[] = {
        {"PETAL", Start, true},  {"SEED", End - TimeSpan::FromSeconds(1), true},
        {"PETAL", End, false},   {"PETAL", Start - TimeSpan::FromSeconds(1), false},
        {"SHELL", Start, false}, {"petal", Start, false},
    };
    for (const auto& [symbol, now, expected] : running) {
        EXPECT_EQ(events.IsEventRunningForSymbol(symbol, now), expected) << symbol << " " << now.ToString();
    }

    EXPECT_TRUE(events.IsEventSymbol("SHELL"));
    EXPECT_FALSE(events.IsEventSymbol("MUD"));
    EXPECT_THAT(events.GetSymbolsForEvent("spring"), testing::ElementsAre("PETAL", "SEED"));
    EXPECT_TRUE(events.GetSymbolsForEvent("Spring").empty()) << "a skin's own symbols match its name exactly";
    EXPECT_EQ(events.GetEventDefinitionForSkinName("SUMMER"), events.EventDefinitions[1]);
    EXPECT_EQ(events.GetEventDefinitionForSkinName("autumn"), nullptr);
    EXPECT_EQ(events.GetEventDefinitionModelForSymbol("SEED"), events.EventDefinitions[0]);
    EXPECT_EQ(events.GetEventDefinitionModelForSymbol("MUD"), nullptr);
    EXPECT_EQ(events.GetEventById(9)->SkinName, "summer");
    EXPECT_EQ(events.GetEventById(8), nullptr);
}

// A fresh answer keeps a known skin's definition as it was, updates a known event in place with its access code,
// and drops what it no longer lists.
TEST(MasterpieceCollections, AFreshAnswerKeepsKnownDefinitionsAndUpdatesKnownEvents) {
    EventCollectionModel events;
    events.EventDefinitions.Add(Definition("spring", {"PETAL"}));
    events.EventDefinitions.Add(Definition("summer", {"SHELL"}));
    const auto spring = Event(7, "spring");
    events.Events.Add(spring);
    events.Events.Add(Event(9, "summer"));
    std::vector<std::optional<DateTime>> ends;
    const Lifetime life;
    spring->EndTime.Changed().Subscribe(life, [&] { ends.push_back(spring->EndTime.Value()); });

    EventCollectionModel fresh;
    fresh.EventDefinitions.Add(Definition("spring", {"SEED"}));
    fresh.EventDefinitions.Add(Definition("autumn", {"LEAF"}));
    auto moved = Event(7, "spring", End + TimeSpan::FromDays(2));
    moved->Name = "Spring, longer";
    moved->Code = std::nullopt;
    fresh.Events.Add(moved);
    events.UpdateFrom(fresh);

    ASSERT_EQ(events.EventDefinitions.Count(), 2);
    EXPECT_THAT(events.GetSymbolsForEvent("spring"), testing::ElementsAre("PETAL"));
    EXPECT_THAT(events.GetSymbolsForEvent("autumn"), testing::ElementsAre("LEAF"));
    EXPECT_TRUE(events.GetSymbolsForEvent("summer").empty());
    ASSERT_EQ(events.Events.Count(), 1);
    EXPECT_EQ(events.Events[0], spring);
    EXPECT_EQ(spring->Name, "Spring, longer");
    EXPECT_EQ(spring->Code, "code");
    EXPECT_THAT(ends, testing::ElementsAre(End + TimeSpan::FromDays(2)));
}

} // namespace
} // namespace Trelk::Core
