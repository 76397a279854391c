/*
 * Follows values, events, streams, lifetimes and collections through short scripts of changes,
 * each recorded by its subscribers in a string or list. The expected record fixes both which
 * notifications arrive and in what order. Captured locals are held by reference, so they must
 * outlive the changes made in the test.
 */
#include "platform/reactive/ObservableList.h"
#include "platform/reactive/ObservableMap.h"
#include "platform/reactive/Property.h"

#include <gmock/gmock.h>

namespace Trelk {
namespace {

using testing::ElementsAre;

TEST(Property, ReplaysItsValueSkipsEqualOnesAndStopsWithTheOwner) {
    Property<int> power = 1;
    std::vector<int> seen;
    Lifetime owner;
    // Subscribing reports the current 1 at once. Setting 1 again is silent, 2 is reported, the
    // forced 2 is reported again, and after the owner's reset 3 goes unheard.
    power.Subscribe(owner, [&](int value) { seen.push_back(value); });

    power.Set(1);
    power.Set(2);
    power.SetAndForceNotify(2);
    owner.Reset();
    power.Set(3);

    EXPECT_THAT(seen, ElementsAre(1, 2, 2));
}

TEST(Event, SubscribersMayLeaveJoinAndDestroyItWhileItIsRaised) {
    auto event = std::make_unique<Event<>>();
    std::string calls;
    Subscription first;
    Subscription second;
    // The handler reads its captured text after ending its own subscription, so it has to stay
    // alive until its call returns. Forty characters are kept on the heap, where a memory checker
    // would notice a read after release.
    first = event->Subscribe(Forever(), [&, name = std::string(40, 'a')] {
        first.Dispose();
        second.Dispose();
        event->Subscribe(Forever(), [&] { calls += "late"; });
        calls += name.front();
    });
    second = event->Subscribe(Forever(), [&] { calls += 'b'; });
    event->Subscribe(Forever(), [&] {
        event.reset();
        calls += 'c';
    });
    event->Subscribe(Forever(), [&] { calls += 'd'; });

    event->Raise();

    // The first handler removes "b" before its turn, the one it adds waits for a later raise, and
    // "d" is never reached because "c" destroyed the event.
    EXPECT_EQ(calls, "ac");
}

TEST(Stream, OperatorsKeepTheirStateAcrossMergedSourcesAndPerSubscriber) {
    Property<int> left = 1;
    Event<int> right;
    // The merged values are 1, 5, 5, 3, 0. Without the repeat the steps are 4, -2, -3, and each of
    // the two subscriptions counts its own.
    const auto steps = left.Observe().Merge(right).DistinctUntilChanged().Pairwise().Select(
        [](const Pair<int>& pair) { return pair.Current - pair.Previous; });
    std::vector<int> later;
    std::vector<int> firstDrop;
    steps.Skip(1).Subscribe(Forever(), [&](int step) { later.push_back(step); });
    steps.Where([](int step) { return step < 0; }).First().Subscribe(Forever(), [&](int step) {
        firstDrop.push_back(step);
    });

    right.Raise(5);
    left.Set(5);
    left.Set(3);
    right.Raise(0);

    EXPECT_THAT(later, ElementsAre(-2, -3));
    EXPECT_THAT(firstDrop, ElementsAre(-2));
}

TEST(Lifetime, EndsWithItsParentAlsoAfterAReset) {
    Lifetime parent;
    Lifetime child(parent);
    std::string ended;
    child.OnEnd([&] { ended += 'a'; });
    child.OnEnd([&] { ended += 'x'; }).Dispose();
    // A reset runs the first action at once but leaves the child tied to its parent, which later
    // ends it for good.
    child.Reset();
    child.OnEnd([&] { ended += 'b'; });

    parent.End();

    EXPECT_EQ(ended, "ab");
    EXPECT_FALSE(child.IsAlive());
}

TEST(ObservableList, ReportsEachChangeAfterItHappened) {
    ObservableList<char> list;
    std::vector<std::string> states;
    // The handler copies the list as it stands, so a notification sent before the change would
    // record the old state.
    list.SubscribeToChanges(Forever(), [&] { states.emplace_back(list.begin(), list.end()); });

    list.Add('a');
    list.Insert(0, 'b');
    list.Set(1, 'c');
    list.Move(0, 1);
    list.Remove('c');
    // Only "b" is left, so position 1 does not exist; the refused move adds no state.
    EXPECT_THROW(list.Move(0, 1), std::out_of_range);
    list.Clear();

    EXPECT_THAT(states, ElementsAre("a", "ba", "bc", "cb", "b", ""));
}

TEST(ObservableMap, KeepsInsertionOrderAndTellsReplacementsFromAdditions) {
    ObservableMap<std::string, int> map;
    std::string added;
    map.Added.Subscribe(Forever(), [&](const auto& entry) { added += entry.Key; });

    map.Set("z", 1);
    map.Set("a", 2);
    map.Set("m", 3);
    map.Set("z", 4);
    map.Remove("a");

    EXPECT_EQ(added, "zam");
    // The replaced "z" keeps its first place, so its 4 comes before the 3 of "m".
    EXPECT_THAT(map.Values(), ElementsAre(4, 3));
    EXPECT_THROW(map.Add("m", 5), std::invalid_argument);
}

} // namespace
} // namespace Trelk
