/*
 * Checks where layout groups and size fitters put their children, and when they do it. A test
 * builds a tree from JSON, lets one frame pass so that the layout settles, and compares world
 * rects. It then changes a child, a text or the group itself and looks again after another frame,
 * or after a direct call of Refresh.
 */
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Text.h"
#include "support/WidgetTest.h"

namespace velmora {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, ARowFollowsItsChildrenWhileEnabled) {
    SceneObject& row = Make(R"({"size": [200, 50], "pivot": 0,
        "LayoutGroup": {"spacing": 10, "padding": [0, 0, 20, 5], "align": "TopRight"}, "children": [
        {"size": 20, "pivot": [0, 1]}, {"size": 30}, {"size": 4, "LayoutElement": {"ignore": true}},
        {"size": 10, "LayoutElement": {"preferredWidth": 40}}]})");
    Frames(1);
    // The children that count take 20 + 10 + 30 + 10 + 40 = 110. The right padding of 20 ends the
    // row at 180, so it starts at 70; the top padding of 5 puts the upper edge at 45.
    EXPECT_THAT(row.Child(0).WorldRect(), IsRect(70, 25, 90, 45));
    // The ignored child takes no room in the row and stays at the parent's centre, (100, 25).
    EXPECT_THAT(row.Child(2).WorldRect(), IsRect(98, 23, 102, 27));
    EXPECT_THAT(row.Child(3).WorldRect(), IsRect(140, 35, 180, 45));

    row.Child(1).SetActive(false);
    Frames(1);
    // Without the second child the row takes 20 + 10 + 40 = 70, and 180 - 70 = 110.
    EXPECT_EQ(row.Child(0).WorldRect().min.x, 110);

    row.Get<LayoutGroup>()->SetEnabled(false);
    row.Child(3).Destroy();
    Frames(1);
    // A disabled group leaves the others where they were, but a direct Refresh still arranges
    // them: 180 - 20 = 160.
    EXPECT_EQ(row.Child(0).WorldRect().min.x, 110);
    row.Get<LayoutGroup>()->Refresh();
    EXPECT_EQ(row.Child(0).WorldRect().min.x, 160);
}

TEST_F(LayoutTest, AGridWrapsAtItsWidthAndGrowsDownwards) {
    SceneObject& grid = Make(R"({"size": [110, 0], "pivot": [0, 1], "SizeFitter": {"fitWidth": false},
        "LayoutGroup": {"kind": "Grid", "cellSize": [50, 20], "spacing": 10}, "children": [{}, {}, {}]})");
    Frames(1);
    // Two cells and their gap fill the width of 110 exactly, so the third wraps. Two rows of 20
    // and a gap of 10 give the height of 50, which grows down from the pivot at the top.
    EXPECT_THAT(grid.WorldRect(), IsRect(0, -50, 110, 0));
    EXPECT_THAT(grid.Child(1).WorldRect(), IsRect(60, -20, 110, 0));
    EXPECT_THAT(grid.Child(2).WorldRect(), IsRect(0, -50, 50, -30));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrameAndThenRest) {
    SceneObject& list = Make(R"({"LayoutGroup": {"kind": "Vertical"}, "SizeFitter": {}, "children": [
        {"name": "bubble", "SizeFitter": {"maxWidth": 220}, "children": [{"name": "line", "Text": {"text": "Hi"}}],
         "LayoutGroup": {"kind": "Vertical", "padding": [10, 10, 10, 10], "controlWidth": true, "controlHeight": true}},
        {"size": 30}]})");
    Text& line = *list.Find("line")->Get<Text>();
    Frames(1);
    EXPECT_NEAR(list.Size().x, line.PreferredSize().x + 20, 0.01);

    line.SetText("Welcome to the finest hotel on the whole coast");
    Frames(1);
    EXPECT_FALSE(line.Overflows());
    EXPECT_THAT(list.WorldRect(), IsRect(-110, -68.2, 110, 68.2)) << "three lines, the padding and the second child";
    EXPECT_THAT(line.Object().WorldRect(), IsRect(-100, -28.2, 100, 58.2));

    const uint32_t revision = list.ShapeRevision();
    list.Get<LayoutGroup>()->Refresh();
    // Arranging again with nothing changed must not count as a new shape.
    EXPECT_EQ(list.ShapeRevision(), revision);
}

}  // namespace
}  // namespace velmora
