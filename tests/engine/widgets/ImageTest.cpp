/*
 * Checks how an image measures itself and how it is cut up for drawing. Each test makes an object
 * from JSON, sets fields on its image and reads the resulting patches or ring rim again, with no
 * frame played in between. A patch pairs the place it covers on the object with the part of the
 * sprite shown there, as fractions from 0 to 1.
 */
#include "engine/widgets/ImageShape.h"
#include "support/WidgetTest.h"

namespace velmora {
namespace {

class ImageTest : public WidgetTest {
protected:
    Image& MakeImage(std::string_view size, std::string_view fields) {
        return *Make(fmt::format(R"({{"pivot": 0, "size": {}, "Image": {{{}}}}})", size, fields)).Get<Image>();
    }
};

TEST_F(ImageTest, TakesItsSpritesSizeOnlyWhenItHasNone) {
    // Without a size the rect is 40 by 20 and stands on its bottom centre, while a given size of
    // 10 is centred.
    EXPECT_THAT(Make(R"({"Image": {"sprite": "art/wide"}})").LocalRect(), IsRect(-20, 0, 20, 20));
    EXPECT_THAT(Make(R"({"size": 10, "Image": {"sprite": "art/wide"}})").LocalRect(), IsRect(-5, -5, 5, 5));
    SceneObject& panel = Make(R"({"size": 8, "children": [{"anchor": "fill", "Image": {"sprite": "art/wide"}}]})");
    EXPECT_THAT(panel.Child(0).LocalRect(), IsRect(-4, -4, 4, 4));
}

TEST_F(ImageTest, KeepsItsShapeAndCutsBars) {
    Image& image = MakeImage("100", R"("sprite": "art/wide", "fit": "Contain")");
    // The sprite is twice as wide as high, so in a square of 100 it becomes 100 by 50, with 25
    // left free below and above.
    EXPECT_THAT(ImagePatches(image).at(0).place, IsRect(0, 25, 100, 75));

    image.fit = ImageFit::Cover;
    image.fill = ImageFill::Bar;
    image.fillOrigin = Side::Top;
    image.fillAmount = 0.25f;
    EXPECT_THAT(ImagePatches(image).at(0).place, IsRect(0, 75, 100, 100));
    // Cover shows only the middle half of the width, 0.25 to 0.75; the bar then keeps the top
    // quarter of the height.
    EXPECT_THAT(ImagePatches(image).at(0).part, IsRect(0.25, 0.75, 0.75, 1));

    image.fillAmount = -1;
    EXPECT_TRUE(ImagePatches(image).empty());
}

TEST_F(ImageTest, ASlicedBarKeepsItsEnds) {
    Image& bar = MakeImage("[200, 10]", R"("sprite": "art/pill", "fill": "Bar", "fillAmount": 0.5)");
    // Half of 200 ends at 100, and the last patch is the top right corner with its full width of
    // 5.
    EXPECT_THAT(ImagePatches(bar).back().place, IsRect(95, 5, 100, 10));
    EXPECT_THAT(ImagePatches(bar).back().part, IsRect(0.75, 0.5, 1, 1));
    bar.fillAmount = 0.02f;
    // A bar of 4 has no room for two ends of 5, so each is squeezed to 2.
    EXPECT_THAT(ImagePatches(bar).back().place, IsRect(2, 5, 4, 10));
}

TEST_F(ImageTest, ARingTurnsFromItsOrigin) {
    Image& ring = MakeImage("10", R"("fill": "Ring", "fillAmount": 0.25)");
    // Not an area: min holds the first point of the rim and max the last, so one matcher checks
    // both.
    const auto ends = [&] { return Rect{RingRim(ring).front(), RingRim(ring).back()}; };
    EXPECT_THAT(ends(), IsRect(0.5, 1, 1, 0.5));
    ring.fillOrigin = Side::Left;
    ring.clockwise = false;
    EXPECT_THAT(ends(), IsRect(0, 0.5, 0.5, 0));
    ring.fillAmount = 3;
    EXPECT_EQ(RingRim(ring).size(), 6u);
    ring.fillAmount = 0;
    EXPECT_TRUE(RingRim(ring).empty());
}

}  // namespace
}  // namespace velmora
