/*
 * Checks a list of 1000 rows that keeps nodes only for the rows in sight. The fixture gives it two
 * templates and a binder that writes the row's index as its text, so a node reused for another row
 * shows whether it was bound again. Tests then move the list by jumps, tweens and drags, let it
 * step, and read back which indices are shown. Nodes made are counted by one letter each.
 */
#include "UiTest.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

class RecycledListTest : public UiTest {
protected:
    /// 1000 rows: every tenth a 200-unit header, the others 100-unit rows, in a view 600 tall.
    RecycledList& AddList(bool active = true) {
        Node& box = Box(canvas, {400, 600});
        // Set before the components are added, so that with false the list is set up and filled
        // while its node is inactive.
        box.SetActive(active);
        auto& view = box.Add<ScrollView>();
        view.content = RectOf(Box(box, {400, 0}));
        auto& list = box.Add<RecycledList>();
        list.margin = 0;
        // Each template is a row height and a builder; templateOf picks one by its place here, so
        // 0 is a row and 1 a header.
        list.templates = {{100, [this](Node& row) { Build(row, 'r'); }}, {200, [this](Node& row) { Build(row, 'h'); }}};
        list.templateOf = [](int index) { return index % 10 == 0 ? 1 : 0; };
        list.bind = [](Node& row, int index) { row.Get<Text>()->SetNumber(index); };
        list.SetCount(1000);
        return list;
    }

    // Runs when a node is made and not when one is reused, which makes the length of built the
    // number of nodes made.
    void Build(Node& row, char kind) {
        row.Add<Text>();
        built += kind;
    }

    // Asks for every index in turn, so the result is in ascending order. On the way it checks that
    // each shown row has its own text and place. Row positions count down from the top while y
    // goes up, hence the minus.
    static std::vector<int> Shown(const RecycledList& list) {
        std::vector<int> indices;
        for (int index = 0; index < list.Count(); ++index) {
            if (const Ref<Node> row = list.ShownRow(index)) {
                EXPECT_EQ(row->Get<Text>()->GetText(), std::to_string(index));
                EXPECT_NEAR(RectOf(row).Anchored().y, -list.RowPosition(index), 0.01f);
                indices.push_back(index);
            }
        }
        return indices;
    }

    std::string built;
};

TEST_F(RecycledListTest, RowsOfTwoHeightsLieOneAfterAnother) {
    RecycledList& list = AddList();
    EXPECT_EQ(list.RowPosition(0), 0);
    EXPECT_EQ(list.RowPosition(1), 200);
    // Each group of ten is one header and nine rows: 200 + 9 * 100 = 1100. Row 10 is a header
    // again, so row 11 starts at 1300.
    EXPECT_EQ(list.RowPosition(10), 1100);
    EXPECT_EQ(list.RowPosition(11), 1300);
    EXPECT_EQ(list.RowHeight(20), 200);
    EXPECT_EQ(RectOf(list.node.Get<ScrollView>()->content).Size().y, 100 * 200 + 900 * 100);
    // A row owns its start but not its end: 1299 is still row 10 and 1300 already row 11. Offsets
    // outside the list give the first or the last row.
    EXPECT_EQ(list.RowAt(1299), 10);
    EXPECT_EQ(list.RowAt(1300), 11);
    EXPECT_EQ(list.RowAt(-50), 0);
    EXPECT_EQ(list.RowAt(1e9f), 999);
}

TEST_F(RecycledListTest, OnlyTheRowsInSightHaveNodesAndTheyAreReused) {
    RecycledList& list = AddList();
    // Rows 0 to 4 fill the 600 units exactly; row 5, which starts on the lower edge, is shown too.
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    const size_t first = built.size();

    for (int index : {500, 3, 999, 0, 720}) {
        list.JumpTo(index);
        Step();
        const std::vector<int> shown = Shown(list);
        ASSERT_FALSE(shown.empty());
        // A jump cannot pass the end of the scroll range. Row 999 asks for more than the 110000 -
        // 600 = 109400 there is, so the first row shown is 994, which starts there.
        EXPECT_EQ(shown.front(), std::min(index, list.RowAt(list.node.Get<ScrollView>()->Range())));
        EXPECT_LE(shown.size(), 7u);
    }
    // The nodes of the first screen, and a few for the headers that came into sight together, serve the whole list.
    EXPECT_LE(built.size(), first + 4);
    EXPECT_LE(int(list.node.Get<ScrollView>()->content->node.Children().size()), 12);
}

TEST_F(RecycledListTest, ATweenedJumpEasesThereAndIsMovingUntilItArrives) {
    RecycledList& list = AddList();
    auto& view = *list.node.Get<ScrollView>();
    list.ScrollTo(400, 0.5f);
    EXPECT_TRUE(list.IsMoving());
    float last = view.Offset();
    // These steps end before the half second is over, so the list must be on its way: never
    // backwards, and short of its goal. The 30 after them run past the end.
    for (int step = 0; step < 15; ++step) {
        Step();
        EXPECT_GE(view.Offset(), last);
        last = view.Offset();
    }
    EXPECT_GT(last, 0);
    EXPECT_LT(last, list.RowPosition(400));
    EXPECT_TRUE(list.IsMoving());
    for (int step = 0; step < 30; ++step) Step();
    EXPECT_FALSE(list.IsMoving());
    EXPECT_EQ(view.Offset(), list.RowPosition(400));
    EXPECT_EQ(Shown(list).front(), 400);
}

TEST_F(RecycledListTest, ADragScrollsItAndCoastsToAStop) {
    RecycledList& list = AddList();
    Press({0, -200});
    for (float y = -150; y <= 250; y += 50) MoveTo({0, y});
    Release({0, 250});
    EXPECT_TRUE(list.IsMoving());
    // Bounded, so that a list that never stops fails the test instead of hanging it.
    for (int step = 0; step < 600 && list.IsMoving(); ++step) Step();
    EXPECT_FALSE(list.IsMoving());
    const std::vector<int> shown = Shown(list);
    // The finger covers 450 units, which alone would leave row 3 on top, as it spans 400 to 500. A
    // later row shows that the list went on after the release.
    EXPECT_GT(shown.front(), 3);
}

TEST_F(RecycledListTest, ChangingTheCountDropsRowsBeyondTheEnd) {
    RecycledList& list = AddList();
    // Starting from the far end, the rows in sight are ones the smaller count no longer has.
    list.JumpTo(999);
    Step();
    list.SetCount(3);
    list.JumpTo(0);
    Step();
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2}));
    list.SetCount(0);
    Step();
    EXPECT_EQ(list.ShownCount(), 0);
    // With no rows there is nothing to clamp to, so the answer is -1.
    EXPECT_EQ(list.RowAt(0), -1);
}

TEST_F(RecycledListTest, AListFilledBeforeItsNodeIsActiveShowsItsRowsOnceItIs) {
    RecycledList& list = AddList(false);
    EXPECT_EQ(list.Count(), 1000);
    list.node.SetActive(true);
    Step();
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}
