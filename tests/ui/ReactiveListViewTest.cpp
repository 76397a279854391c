/*
 * Changes an observable list of names under a bound list view and checks that the rows on screen
 * follow. Each test binds the view to the fixture's list, edits that list and reads the rows back
 * by their position, not by their order as children. The edits mix items that have a row with
 * items that have none, because list indexes and row indexes then drift apart.
 */
#include "support/NameList.h"
#include "support/Stage.h"
#include "ui/utils/ScrollRectExtension.h"

namespace Trelk::Testing {
namespace {

using testing::ElementsAre;

class Lists : public Stage {
protected:
    void Bind() { Show("probes/NameList").Require<NameList>()->Initialize(Names); }

    /// As the player sees them.
    std::vector<std::string> TopToBottom() {
        // Removed rows remain children for a time and would be counted below, so frames run before
        // the rows are collected.
        Step();
        Step();
        auto rows = Find("NameList").GetComponentsInChildren<NameRow>();
        std::ranges::sort(rows, {}, [](const auto& row) { return row.GetNode().Offset().Y; });
        std::vector<std::string> names;
        for (const auto& row : rows) {
            // The header shares the parent with the rows, and no row may be placed at or above it.
            EXPECT_GT(row.GetNode().Offset().Y, Find("Header").Offset().Y);
            names.push_back(row->Name.GetText());
        }
        return names;
    }

    ObservableList<std::string> Names{{"a", "b", "c"}};
};

TEST_F(Lists, RowsFollowTheirItemsBehindTheHeader) {
    Bind();
    Names.Insert(0, "first");
    Names.Add("last");
    // The target index counts after the item is taken out: first, a, b, c, last becomes first, b,
    // c, a, last.
    Names.Move(1, 3);
    EXPECT_THAT(TopToBottom(), ElementsAre("first", "b", "c", "a", "last"));

    // The removed rows are still children while the next ones are placed.
    Names.RemoveAt(0);
    Names.RemoveAt(0);
    Names.Insert(1, "new");
    Names.Move(3, 2);
    EXPECT_THAT(TopToBottom(), ElementsAre("c", "new", "last", "a"));

    Names.Clear();
    EXPECT_EQ(TopToBottom().size(), 4);
}

TEST_F(Lists, ItemsWithoutARowKeepTheOthersInStep) {
    // This item gets no row but still takes up index 1, so b is item 2 and row 1.
    Names.Insert(1, "");
    Bind();
    Names.Insert(0, "");
    Names.RemoveAt(0);
    Names.RemoveAt(3);
    Names.Add("");
    Names.Add("d");
    Names.Move(4, 1);
    Names.Move(0, 3);
    EXPECT_THAT(TopToBottom(), ElementsAre("d", "b", "a"));
    // The refused item stays in the list at index 2 without a row, which is why index 5 exists for
    // the next removal.
    EXPECT_THROW(Names.Insert(2, "!"), std::invalid_argument);
    Names.RemoveAt(5);
    EXPECT_THAT(TopToBottom(), ElementsAre("d", "b", "a"));
    // Takes out the refused item itself, so no row may change.
    Names.RemoveAt(2);
    EXPECT_THAT(TopToBottom(), ElementsAre("d", "b", "a"));
    Names.RemoveAt(3);
    EXPECT_EQ(FindView<NameList>()->Rows().size(), 2);
}

TEST_F(Lists, ScrollingToARowCentresIt) {
    for (int index = 0; index < 60; ++index) {
        Names.Add(std::to_string(index));
    }
    Bind();
    const ScrollView list(Find("NameList"));
    // With 63 items this row is near the middle, leaving enough list on both sides to bring it to
    // the centre.
    const Node row = FindView<NameList>()->Rows().at(30).GetNode();

    Await(Core::ScrollRectExtension::FocusOnItemCoroutine(list, row, Seconds(0.3)));
    EXPECT_NEAR(row.ScreenPosition().Y, list.ScreenPosition().Y, 1);
}

} // namespace
} // namespace Trelk::Testing
