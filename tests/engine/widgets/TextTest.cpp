/*
 * Checks text from its markup to its pixels: line breaks, kerning, fallback fonts, fitting, tags,
 * glyph masks and the atlas that holds them. The lower tests use TextLayout directly, which
 * measures in units of the font size, and the others a Text on an object, which adds size and
 * overflow. Expected widths are mostly taken from other measured strings, so the cases rest on the
 * proportions of the font and not on fixed numbers.
 */
#include "engine/widgets/Text.h"

#include <set>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "support/WidgetTest.h"

namespace velmora {
namespace {

using TextTest = WidgetTest;

// With no limit to the width only the text's own line ends can break it, so this is the natural
// width of one line.
float WidthOf(std::string_view text) {
    return TextLayout(text, Font(), "art/").Wrap(kAnyWidth).width;
}

/// The lines, each ended by a bar.
std::string Wrapped(std::string_view text, float width) {
    const TextLayout layout(text, Font(), "");
    std::string lines;
    for (const TextLayout::Line& line : layout.Wrap(width).lines) {
        // A line's range of glyphs leaves out the spaces at which it was broken, so they do not
        // show up in the result.
        for (size_t i = line.first; i < line.end; ++i) AppendUtf8(lines, layout.Glyphs()[i].character);
        lines += '|';
    }
    return lines;
}

TEST_F(TextTest, BreaksLinesBetweenWordsWhereItCan) {
    // The limit of each case is the measured width of its second string. A hyphen allows a break
    // after it, but not between a minus and its number. A word wider than the line is cut, and a
    // line takes at least one glyph even if that is too wide, or wrapping would never end. A
    // closing line end opens one more, empty line, while an empty text has none.
    const struct {
        const char *text, *widest, *lines;
    } cases[] = {
        {"one two   one", "one two", "one two|one|"},
        {"a\n\nb\n", "wide", "a||b||"},
        {"check-in", "check-i", "check-|in|"},
        {"at -50", "at -5", "at|-50|"},
        {"a mmmmm", "mm", "a|mm|mm|m|"},
        {"mm", "i", "m|m|"},
        {"", "i", ""},
    };
    for (const auto& [text, widest, lines] : cases) EXPECT_EQ(Wrapped(text, WidthOf(widest)), lines);
}

TEST_F(TextTest, KernsAndFallsBackForMissingGlyphs) {
    // Kerning pulls this pair together; the two straight letters below show that other pairs keep
    // their plain widths.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.02f);
    EXPECT_NEAR(WidthOf("HH"), 2 * WidthOf("H"), 0.005f);
    const TextLayout layout("5♥", Font(), "");
    EXPECT_EQ(layout.Glyphs()[0].face, &Font().Face());
    EXPECT_EQ(layout.Glyphs()[1].face, &Font("DejaVuSans-Bold").Face());
}

TEST_F(TextTest, ShrinksToFitAndReportsWhatStillOverflows) {
    SceneObject& object = Make(R"({"size": [200, 50], "Text": {"text": "Go", "fontSize": 40, "minFontSize": 18}})");
    Text& text = *object.Get<Text>();
    EXPECT_EQ(text.FittedFontSize(), 40);

    text.SetText("Congratulations");
    EXPECT_FALSE(text.Overflows());
    // The shrunk text must nearly fill the width of 200, so a size that is merely small enough
    // does not pass.
    EXPECT_THAT(text.TextRect().Size().x, testing::AllOf(testing::Gt(190), testing::Le(200.5f)));

    object.SetSize({100, 200});
    // The size stops at the minimum of 18, although the word is still wider than 100.
    EXPECT_EQ(text.FittedFontSize(), 18);
    EXPECT_TRUE(text.Overflows()) << "the word is cut";

    // The preferred size is that of the full font size, not of the shrunk one, so an object given
    // this size shows the text at 40 again.
    object.SetSize(text.PreferredSize());
    EXPECT_EQ(text.FittedFontSize(), 40);
}

TEST_F(TextTest, ReadsTagsAndLeavesAnythingElseAsText) {
    const TextLayout layout(R"(<color=#ff0000>a<color=#00ff00>b</color>c</color><sprite name="wide">d)", Font(),
                            "art/");
    const auto& glyphs = layout.Glyphs();
    // The sprite counts as one glyph beside the four letters.
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[1].color, (Color{0, 1, 0}));
    // Closing the inner colour returns to the outer one; after the last closing tag the glyph has
    // no colour of its own.
    EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(glyphs[3].sprite, Sprite::Find("art/wide"));
    // The sprite is as high as the line and, being twice as wide as high, moves the next glyph on
    // by two line heights.
    EXPECT_NEAR(glyphs[4].x - glyphs[3].x, 2 * TextLayout::kLineHeight, 1e-4);
    EXPECT_FALSE(glyphs[4].color);

    Text& text = *Make(R"({"Text": {}})").Get<Text>();
    text.SetText("</color>1 < 2 <color=red>é∞<sprite name=\"none\">\xe2\x88!");
    // A closing tag without an opening one and the sprite tag vanish, while a colour that cannot
    // be read stays as text. The two bytes of a broken character become one replacement sign, and
    // the "!" after them is kept.
    EXPECT_EQ(text.PlainText(), "1 < 2 <color=red>é∞\ufffd!");
    EXPECT_EQ(TakeErrors(), 0) << "nothing has been measured yet";
    text.PreferredSize();
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(TextTest, UnknownFontsAndStylesStopTheLoad) {
    EXPECT_THROW(Make(R"({"Text": {"font": "none"}})"), ContentError);
    EXPECT_THROW(Make(R"({"Text": {"style": "none"}})"), ContentError);
}

TEST_F(TextTest, GlyphsStandOnTheBaselineAndOutlinesAreRound) {
    FontFace& face = Font().Face();
    const GlyphMask letter = face.Rasterise(U'H', 100);
    EXPECT_NEAR(letter.topLeft.y, 100 * face.CapHeight(), 1);
    // The y axis points up from the baseline, so a top equal to the height means that the letter's
    // lower edge is on the baseline.
    EXPECT_EQ(letter.topLeft.y, letter.size.y);

    const GlyphMask outline = letter.Grown(9.5f);
    // The margin is 9.5 rounded up to whole pixels.
    EXPECT_EQ(outline.topLeft, letter.topLeft + glm::ivec2(-10, 10));
    // This pixel is 9 left of and 9 above the letter's corner, about 12.7 away and so outside the
    // radius of 9.5. The next one is only 8 beside the stem.
    EXPECT_EQ(outline.Sample(1, 1), 0);
    EXPECT_EQ(outline.Sample(2, 30), 255);
}

TEST_F(TextTest, AFullAtlasReusesPagesButKeepsWhatIsOnScreen) {
    GlyphAtlas atlas;
    const GlyphAtlas::Key steady{&Font().Face(), U'H', 40};
    const GlyphAtlas::Picture first = atlas.Get(steady);
    std::set<PixelPage*> pages;
    for (int size = 300; size < 400; ++size) {
        // Each step is a frame of its own, so pages last used in earlier frames can be given up.
        // The steady glyph is asked for in every frame and must keep its place.
        Frames(1);
        ASSERT_EQ(atlas.Get(steady).area, first.area);
        ASSERT_EQ(atlas.Get(steady).page, first.page);
        pages.insert(atlas.Get({&Font().Face(), U'W', size}).page);
    }
    // A hundred large glyphs went through four pages, so pages were used again.
    EXPECT_EQ(pages.size(), 4u);
}

}  // namespace
}  // namespace velmora
