/*
 * Checks how fresh data is merged into lists, maps and a repository that others are already bound
 * to. Items are written as short texts such as "A1", which Make parses and Write prints back, so a
 * whole merge fits in one table row. Since an update appends to the old value, the printed result
 * tells an object that was kept and updated from one that was replaced. The repository tests add
 * what observers hear along the way.
 */
#include "backend/models/Repository.h"
#include "backend/utils/CollectionDiff.h"

#include <gmock/gmock.h>

namespace Trelk::Core {
namespace {

using testing::ElementsAre;

/// Written as its id and its value: "A1".
struct Thing : IRepositoryObject<Thing> {
    explicit Thing(std::string_view text) : Id(text.substr(0, 1)), Value(text.substr(1)) {}
    // Appends instead of overwriting: C1 updated from C2 reads "C12", while a replaced object
    // would read "C2".
    void UpdateFrom(const Thing& fresh) override { Value += fresh.Value; }

    std::string Id;
    std::string Value;
};

using Things = std::vector<std::shared_ptr<Thing>>;
using List = ObservableList<std::shared_ptr<Thing>>;

Things Make(std::string_view text) {
    Things things;
    // An item takes two characters and a space, so "A1 B1" is cut at 0 and 3. Longer ids or values
    // would not parse, and an empty text gives no items.
    for (size_t index = 0; index < text.size(); index += 3) {
        things.push_back(std::make_shared<Thing>(text.substr(index, 2)));
    }
    return things;
}

std::string Write(const Things& things) {
    std::string text;
    for (const auto& thing : things) {
        text += (text.empty() ? "" : " ") + thing->Id + thing->Value;
    }
    return text;
}

TEST(CollectionDiff, KeepsBoundObjectsAndReportsEachChangeOnce) {
    using Merge = void (*)(List&, const Things&);
    // The function pointer type selects the list version among the overloads of ApplyDiff and lets
    // the rows share one call; the lambdas convert to it because they capture nothing.
    const Merge byId = CollectionDiff::ApplyDiff<Thing>;
    const Merge byEquality = CollectionDiff::ApplyEquatableDiff;
    const Merge inOrder = CollectionDiff::ApplyDiffKeepPosition;
    const Merge byValue = [](List& list, const Things& fresh) {
        CollectionDiff::ApplyDiff(list, fresh, [](const auto& a, const auto& b) { return Write({a}) == Write({b}); });
    };
    const Merge byPosition = [](List& list, const Things& fresh) { UpdatableUtil::UpdateCollection(fresh, list); };
    const struct {
        Merge Apply;
        const char *Held, *Fresh, *Result, *Events;
    } cases[] = {
        {byId, "A1 B1 C1 D1", "E2 C2", "C12 E2", "-A-B-D+E"},
        {byId, "A1", "A2 A3 B2 B3", "A12 B2 B3", "+B+B"},
        {byId, "A1 B1", "", "", "-A-B"},
        {byEquality, "A1 B1", "C2 B2", "B1 C2", "-A+C"},
        // The stale one goes, not the first of its id.
        {byValue, "A1 A2", "A1", "A1", "-A"},
        {inOrder, "A1 B1", "B2 A2", "B12 A12", "~B"},
        {inOrder, "A1 B1 C1", "D2 C2 A2", "D2 C12 A12", "-B+D~C"},
        {inOrder, "A1 A2", "A3", "A13 A2", ""},
        {byPosition, "A1 B1 A2", "X3", "A13", "-A-B"},
        {byPosition, "A1", "X2 Y2", "A12 Y2", "+Y"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} <- {}", row.Held, row.Fresh));
        List list(Make(row.Held));
        std::string events;
        // Subscribed after the list is filled, so the starting items do not appear among the
        // events.
        list.Added.Subscribe(Forever(), [&](const List::Entry& entry) { events += "+" + entry.Value->Id; });
        list.Removed.Subscribe(Forever(), [&](const List::Entry& entry) { events += "-" + entry.Value->Id; });
        list.Moved.Subscribe(Forever(), [&](const List::Movement& move) { events += "~" + move.Value->Id; });

        row.Apply(list, Make(row.Fresh));

        EXPECT_EQ(Write(list.Items()), row.Result);
        EXPECT_EQ(events, row.Events);
    }
}

TEST(CollectionDiff, MergesAPlainListByPosition) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"A1 B1 C1", "X2 Y2", "A12 B12"},
        {"A1", "X2 Y2 Z2", "A12 Y2 Z2"},
        {"A1 B1", "", ""},
    };
    for (const auto& [held, fresh, result] : cases) {
        Things list = Make(held);
        UpdatableUtil::UpdateCollection(Make(fresh), list);
        EXPECT_EQ(Write(list), result) << held << " <- " << fresh;
    }
}

TEST(CollectionDiff, MergesIntoMaps) {
    ObservableMap<std::string, std::shared_ptr<Thing>> things;
    CollectionDiff::ApplyDiff(things, Make("A1 B1"));
    CollectionDiff::ApplyDiff(things, Make("C2 B2 B3"));
    // Unlike the list merge, a repeated id is merged each time here: B1 takes both B2 and B3.
    EXPECT_EQ(Write(things.Values()), "B123 C2");

    OrderedMap<int, int> numbers{{1, 10}, {2, 20}};
    CollectionDiff::ApplyDiff(numbers, OrderedMap<int, int>{{3, 31}, {2, 21}});
    // Key 2 keeps its old 20 although the fresh map says 21: plain values under a held key are not
    // overwritten, only keys come and go.
    EXPECT_THAT(numbers.Values(), ElementsAre(20, 31));
}

TEST(Repository, KeepsTheFirstObjectOfAnId) {
    Repository<Thing> store;
    const auto first = store.Upsert(Make("A1")[0]);
    Things seen;
    std::vector<int> counts;
    store.ObserveCurrentAndAdded().Subscribe(Forever(), [&](const auto& thing) { seen.push_back(thing); });
    store.ObserveCountChanged(true).Subscribe(Forever(), [&](int count) { counts.push_back(count); });

    EXPECT_EQ(store.Upsert(Make("A2")[0]), first);
    store.Upsert(Make("B1")[0]);
    store.RemoveById("A");

    // Observers hold the stored object itself, so the A they were given first reads A12 after the
    // second upsert, without being announced again.
    EXPECT_EQ(Write(seen), "A12 B1");
    // The first 1 is the count on subscribing. The upsert of A2 changes no count, B makes it 2 and
    // removing A makes it 1.
    EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST(Repository, WaitsForItemsUntilTheHolderEnds) {
    Repository<Thing> store;
    store.Upsert(Make("Y1")[0]);
    Lifetime holder;
    std::vector<std::string> calls;
    const auto note = [&](const Things& things) { calls.push_back(Write(things)); };
    WhenItemsAvailable(store, {"X", "Y"}, note, holder);
    WhenItemsAvailable(store, {"Z"}, note, holder);

    store.Upsert(Make("X1")[0]);
    holder.End();
    store.Upsert(Make("Z1")[0]);

    // The call waits until both ids are present and passes the items in the order in which they
    // were stored, not asked for. Z arrives after the holder has ended and calls nobody.
    EXPECT_THAT(calls, ElementsAre("Y1 X1"));
}

} // namespace
} // namespace Trelk::Core
