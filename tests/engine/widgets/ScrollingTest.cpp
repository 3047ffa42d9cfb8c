/*
 * Plays touches and wheel turns on a scroll view and on a carousel, and checks where they come to
 * rest and which events they send. Both fixtures build a canvas with a raycaster, so that input
 * takes the way through hit testing to the widget. The tests then let time pass with Play, because
 * gliding, springing back and settling on an item go on after the finger has left. The carousel's
 * events are gathered in one string, which checks their order as well as their number.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Carousel.h"
#include "engine/widgets/ScrollView.h"
#include "support/EngineTest.h"
#include "support/Touch.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Every touch starts here, on the list or on the row.
constexpr Vec2 kMiddle{640, 360};

class ScrollViewTest : public EngineTest {
public:
    /// A column of 1200 behind a viewport of 200, all of it one button.
    SceneObject& layer = Make(R"({"name": "layer", "Canvas": {}, "Raycaster": {}, "children": [
        {"name": "list", "size": 200, "ScrollView": {}, "Mask": {}, "children": [
            {"name": "content", "anchor": "top", "pivot": [0.5, 1], "size": [200, 1200], "Button": {}}]}]})");
    // Must be declared after the layer, from which it is initialised.
    ScrollView& list = *layer.GetBelow<ScrollView>();

    // The content hangs by its top edge, so this is 0 at the top and 1200 - 200 = 1000 at the
    // bottom.
    float Scrolled() const { return list.Content().AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, ADragScrollsAlongItsAxisAndCancelsThePress) {
    int clicks = 0;
    layer.GetBelow<Button>()->onClick.Add(nullptr, [&] { ++clicks; });
    // A finger that slips by a few units still clicks, and the list does not move.
    touch::Drag(kMiddle, kMiddle + Vec2(3, -5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    touch::Drag(kMiddle, kMiddle + Vec2(40, -80));
    Play(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Scrolled(), 80, 0.1);
    // The sideways 40 of the drag are dropped, as the list scrolls only vertically here.
    EXPECT_EQ(list.Content().AnchoredPosition().x, 0);
    // The normalized position counts from the bottom: 1 - 80 / 1000.
    EXPECT_NEAR(list.NormalizedPosition().y, 0.92, 0.001);
}

TEST_F(ScrollViewTest, AFlingGlidesOnUntilAFingerCatchesIt) {
    touch::Fling(kMiddle, kMiddle - Vec2(0, 90));
    Play(0.2f);
    touch::Down(kMiddle);
    const float caught = Scrolled();
    // More than the 90 that the finger covered, so the list was gliding when it was caught.
    EXPECT_GT(caught, 150);
    Play(1);
    EXPECT_EQ(Scrolled(), caught);
}

TEST_F(ScrollViewTest, TheEdgesGiveAndSpringBack) {
    touch::Drag(kMiddle, kMiddle + Vec2(0, 200));
    // Past the edge the content follows the finger only in part: less than 100 for a pull of 200.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-100)));
    Play(1);
    EXPECT_EQ(Scrolled(), 0);

    // 900 of the 1000 are scrolled, so the fling of 300 runs past the lower edge and has to come
    // back.
    list.SetNormalizedPosition(1, 0.1f);
    touch::Fling(kMiddle, kMiddle - Vec2(0, 300), 3);
    Play(2);
    EXPECT_EQ(Scrolled(), 1000);

    list.Content().SetSize({200, 100});
    Play(1);
    EXPECT_EQ(Scrolled(), 0) << "short content rests at its pivot's side";
}

TEST_F(ScrollViewTest, TheWheelScrollsAColumnDownAndARowRight) {
    touch::Wheel(kMiddle, -100);
    EXPECT_EQ(list.NormalizedPosition().y, 0);

    list.vertical = false;
    list.horizontal = true;
    list.Content().SetSize({600, 1200});
    touch::Wheel(kMiddle, -100);
    EXPECT_EQ(list.NormalizedPosition().x, 1);
    // The content is 400 wider than the viewport and is placed by its middle, so its x runs from
    // 200 at the left end to -200 at the right.
    EXPECT_EQ(list.Content().AnchoredPosition().x, -200);
}

class CarouselTest : public EngineTest {
public:
    // The cell's template has to be written before the row that names it is made. The listeners
    // are added after SetCount, so the string holds only what a test causes: "<" for the start of
    // a drag, the number of a newly selected item, ">" for the end.
    CarouselTest() {
        content.Write("templates/cell.json", R"({"name": "cell", "size": 100, "CarouselCell": {}, "Button": {}})");
        carousel = Make(R"({"name": "layer", "Canvas": {}, "Raycaster": {}, "children": [{"name": "row",
            "size": [800, 200], "Carousel": {"cellPrefab": "cell", "cellInterval": 0.25}}]})")
                       .GetBelow<Carousel>();
        carousel->SetCount(20);
        carousel->onDragStart.Add(nullptr, [this] { heard += "<"; });
        carousel->onSelectionChanged.Add(nullptr, [this](int index) { heard += std::to_string(index); });
        carousel->onDragEnd.Add(nullptr, [this] { heard += ">"; });
    }

    /// From left to right.
    std::vector<int> Shown() const {
        std::vector<CarouselCell*> cells = carousel->Object().GetAllBelow<CarouselCell>();
        // Cells pass from item to item, so their order among the children says nothing about their
        // place.
        std::ranges::sort(cells, {}, [](CarouselCell* cell) { return cell->Object().WorldPosition().x; });
        std::vector<int> items;
        for (const CarouselCell* cell : cells) items.push_back(cell->Index());
        return items;
    }

    Carousel* carousel;
    std::string heard;
};

TEST_F(CarouselTest, ComesToRestOnAnItem) {
    // An item takes a quarter of 800, which is 200. The pull before the first item falls back to
    // 0, and 440 is 2.2 items and settles on 2. The fling covers only 0.3 of an item, but its
    // speed carries it on to 3. The wheel then moves one item without any drag events.
    touch::Drag(kMiddle, kMiddle + Vec2(500, 0));
    Play(1);
    touch::Drag(kMiddle, kMiddle - Vec2(440, 0));
    Play(1);
    touch::Fling(kMiddle, kMiddle - Vec2(60, 0), 4);
    Play(1);
    touch::Wheel(kMiddle, -1);
    Play(1);
    EXPECT_EQ(heard, "<0><2><3>4");
    EXPECT_EQ(carousel->Position(), 4);
}

TEST_F(CarouselTest, HandsItsFewCellsFromItemToItem) {
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
    carousel->ScrollTo(11, 0.35f, Ease::OutCubic, [this] { heard += " done"; });
    Play(0.5f);
    // The items passed on the way are not reported, and the callback comes after the selection.
    EXPECT_EQ(heard, "11 done");
    EXPECT_THAT(Shown(), ElementsAre(9, 10, 11, 12, 13));
    // The five cells in sight are all there are; none is left over from the items passed.
    EXPECT_EQ(carousel->Object().ChildCount(), 5u);
    carousel->SetCount(2);
    EXPECT_THAT(Shown(), ElementsAre(0, 1));
}

TEST_F(CarouselTest, ADragThatIsCutShortStillEnds) {
    touch::Down(kMiddle);
    // 180 is 0.9 of an item, so the cut drag settles on 1.
    touch::Move(kMiddle - Vec2(180, 0));
    Play(1);
    carousel->Object().Parent()->SetActive(false);
    carousel->Object().Parent()->SetActive(true);
    // The finger is still down, but its drag ended when the layer was switched off, so this move
    // of three items must do nothing.
    touch::Move(kMiddle - Vec2(600, 0));
    Play(1);
    EXPECT_EQ(heard, "<1>");
    EXPECT_EQ(carousel->Position(), 1);
}

}  // namespace
}  // namespace velmora
