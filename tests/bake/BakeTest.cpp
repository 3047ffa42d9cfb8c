/*
 * Bakes small sources written to a temporary folder and looks at what comes out: texels, atlas
 * index and pages, icons, sounds and error messages. Most tests write files through the fixture,
 * call Run and read the output folder, while the first two render a sprite directly and the layout
 * test packs bare sizes. The source, output and cache folders belong to one fixture, so a second
 * Run within a test sees what the first one left behind.
 */
#include "bake/Bake.h"

#include <cairo.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "bake/art/AtlasLayout.h"
#include "bake/art/SpriteRenderer.h"
#include "bake/core/Files.h"
#include "bake/sound/Waveform.h"
#include "bake/sound/Workshop.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using Texel = Bitmap::Texel;

class BakeTest : public testing::Test {
protected:
    // The source and output folders have a space in their names, so a step that splits paths at
    // spaces fails here.
    void Write(const std::string& name, std::string_view text) { folder.Write("my assets/" + name, text); }
    int Run() { return Bake({source, out, folder.Path() / "cache", VELMORA_SOUNDFONT}); }

    Waveform Decode(const std::string& name) {
        const Workshop workshop(name);
        // The f32 file is bare 32-bit floats without a header, so the channel count has to be
        // given when the bytes are read; the loops decoded here are baked as mono.
        workshop.Run({"sox", out / name, "out.f32"});
        return Waveform::FromBytes(ReadBytes(workshop.File("out.f32")), 1);
    }

    // Must stay above source and out, which are built from its path; members are initialised in
    // the order of their declaration.
    TempFolder folder;
    std::filesystem::path source = folder.Path() / "my assets";
    std::filesystem::path out = folder.Path() / "my build";
};

TEST_F(BakeTest, UsedDrawingsAreRecolouredAndThenStyled) {
    Write("art/shared/parts.svg", R"x(<svg><linearGradient id="g"><stop stop-color="#f00"/></linearGradient>
        <symbol id="box" viewBox="0 0 1 1"><rect x="1" y="1" width="18" height="18" fill="#f00"/>
        <rect x="20" width="10" height="20" fill="url(#g)"/>
        <rect class="flat" x="30" width="10" height="20" fill="#f00"/>
        <rect x="41" y="1" width="8" height="18" fill="#f00" stroke="#00f"/></symbol></svg>)x");
    Write("art/ui/a.svg", R"(<svg viewBox="100 0 50 20" class="toon">
        <use href="../shared/parts.svg#box" x="100" data-swap="#ff0000:#25b5b0"/></svg>)");
    // At 100 percent a unit is one texel, and the viewBox starting at 100 cancels the x of the
    // use, so texel coordinates equal those inside the symbol.
    const Bitmap bitmap = RenderSprite(LoadSprites(source / "art/ui").at(0), 100);
    // The first box begins at y 1, so the opaque colour at y 0 is an outline that the toon style
    // adds around it.
    EXPECT_EQ(bitmap.At(10, 0), (Texel{0x33, 0x53, 0x6a, 255}));
    EXPECT_GT(bitmap.At(10, 3)[0], bitmap.At(10, 16)[0] + 20);
    // The gradient's stop is swapped too and gets no shading on top, and the flat box at x 35
    // keeps the plain colour up to its edge.
    EXPECT_EQ(bitmap.At(25, 10), (Texel{0x25, 0xb5, 0xb0, 255}));
    EXPECT_EQ(bitmap.At(35, 0), (Texel{0x25, 0xb5, 0xb0, 255}));
    EXPECT_EQ(bitmap.At(45, 0), (Texel{0, 0, 255, 255}));
}

TEST_F(BakeTest, AlphaIsStraightAndColourBleedsIntoClearTexels) {
    Write("a.svg", R"(<svg viewBox="0 0 4 4"><rect width="2" height="4" fill="#f00" opacity=".2"/></svg>)");
    const Bitmap bitmap = RenderSprite(LoadSprites(source / "a.svg").at(0), 100);
    // An opacity of .2 gives alpha 0.2 * 255 = 51, while red stays 255; premultiplied colour would
    // have 51 there as well.
    EXPECT_EQ(bitmap.At(1, 1), (Texel{255, 0, 0, 51}));
    // The clear neighbour carries the red of the edge, so blending between texels doesn't pull in
    // black.
    EXPECT_EQ(bitmap.At(2, 1), (Texel{255, 0, 0, 0}));
}

TEST_F(BakeTest, TheIndexLeadsToSolidEdgesOfAnOddSprite) {
    Write("art/ui/sub/sheet.svg", R"(<svg><symbol id="a" viewBox="-5 -10 25 21" data-pivot="0 11" data-slice="1 2 3 4">
        <rect x="-5" y="-10" width="25" height="21" fill="#f00"/></symbol></svg>)");
    Run();
    const auto index = nlohmann::json::parse(ReadBytes(out / "atlases/ui.json"));
    const auto& sprite = index.at("sprites").at("sub/sheet/a");
    // The pivot becomes a fraction of the viewBox with y counted from the bottom: (0 + 5) / 25 =
    // 0.2, and (11 + 10) / 21 = 1 from the top is 0. The slice swaps its second and fourth values.
    EXPECT_EQ(sprite["pivot"].dump() + sprite["slice"].dump(), "[0.2,0][1,4,3,2]");

    const CairoSurface page(cairo_image_surface_create_from_png((out / "atlases/ui.0@150.png").c_str()),
                            cairo_surface_destroy);
    const int width = cairo_image_surface_get_width(page.get());
    ASSERT_EQ(width, index["pages"][0][0].get<int>() * 3 / 2);
    const auto at = [&](int x, int y) {
        // Index positions are in 100 percent units and this page is at 150 percent. The row is
        // rounded down before it is multiplied by the width, so y 3 reads row 4.
        return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(page.get()))[y * 3 / 2 * width + x * 3 / 2];
    };
    const std::array<int, 4> rect = sprite["rect"];
    EXPECT_EQ(at(rect[0] - 1, rect[1] - 1), 0xffff0000);
    // A sprite 25 wide placed at x 4 ends at 29 * 3 / 2 = 43.5, so this reads texel 43, which the
    // drawing covers by half. It must still be solid.
    EXPECT_EQ(at(rect[0] + rect[2], rect[1] + rect[3]), 0xffff0000);
    EXPECT_EQ(at(index["white"][0][0], index["white"][0][1]), 0xffffffff);
}

TEST(AtlasLayout, SpillsOntoMorePagesAndKeepsSpritesApart) {
    std::vector<SpriteSource> sprites = {{.width = AtlasLayout::kLargestSprite, .height = AtlasLayout::kLargestSprite}};
    for (int i = 0; i < 60; ++i) sprites.push_back({.width = 1 + i * 37 % 500, .height = 1 + i * 91 % 400});
    size_t placed = 0;
    for (const auto& page : AtlasLayout::Pack(sprites).pages) {
        EXPECT_LE(std::max(page.width, page.height), 2048);
        placed += page.places.size();
        for (const auto& a : page.places) {
            // Even positions remain whole texels at 150 percent: 4 becomes 6, but 5 would become
            // 7.5.
            EXPECT_EQ(a.x % 2 + a.y % 2, 0);
            for (const auto& b : page.places) {
                // Two sprites are apart if a gap of at least 4 separates them along one axis;
                // trying both orders covers left, right, above and below.
                const auto before = [&](auto& p, auto& q) {
                    return p.x + sprites[p.sprite].width + 4 <= q.x || p.y + sprites[p.sprite].height + 4 <= q.y;
                };
                EXPECT_TRUE(&a == &b || before(a, b) || before(b, a));
            }
        }
    }
    EXPECT_EQ(placed, sprites.size());
}

TEST_F(BakeTest, FollowsChangedAndRemovedSources) {
    Write("texts/en.json", "{}");
    Write("art/shared/dot.svg", R"(<svg><circle r="4" fill="#f00"/></svg>)");
    Write("art/ui/a.svg", R"(<svg viewBox="0 0 8 8"><use href="../shared/dot.svg"/></svg>)");
    EXPECT_EQ(Run(), 6);
    EXPECT_EQ(Run(), 0);

    const std::string before = ReadBytes(out / "atlases/ui.0@100.png");
    // The atlas reaches this drawing only through the use in a.svg, so the bake has to follow
    // references to notice the change.
    Write("art/shared/dot.svg", R"(<svg><circle r="4" fill="#00f"/></svg>)");
    EXPECT_EQ(Run(), 4);
    EXPECT_NE(ReadBytes(out / "atlases/ui.0@100.png"), before);

    std::filesystem::remove(source / "art/ui/a.svg");
    Run();
    // With its last sprite gone the atlas leaves no index or page behind; the shared drawing
    // yields no output by itself.
    EXPECT_THAT(FilesBelow(out), testing::ElementsAre(out / "texts/en.json"));
}

TEST_F(BakeTest, AnIconComesAtEachSizeAndAsOneFile) {
    Write("art/shared/dot.svg", R"(<svg><rect width="8" height="8" fill="#f00"/></svg>)");
    Write("icon/game.svg", R"(<svg viewBox="0 0 8 8"><use href="../art/shared/dot.svg"/></svg>)");
    Run();
    for (const int size : {32, 256}) {
        const CairoSurface png(
            cairo_image_surface_create_from_png((out / fmt::format("icons/game-{}.png", size)).c_str()),
            cairo_surface_destroy);
        EXPECT_EQ(cairo_image_surface_get_width(png.get()), size);
        // The last texel is the bottom right corner, so the drawing has to fill the whole icon.
        EXPECT_EQ(reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(png.get()))[size * size - 1], 0xffff0000);
    }
    EXPECT_THAT(ReadBytes(out / "icons/game.svg"), testing::Not(HasSubstr("dot.svg")));
    EXPECT_FALSE(std::filesystem::exists(out / "icon"));

    Write("icon/game.svg", R"(<svg viewBox="0 0 8 6"/>)");
    EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("game.svg: expected a square")));
}

TEST_F(BakeTest, AMistakeNamesItsFileAndLine) {
    const std::string svg = "<svg viewBox='0 0 8 8'>\n";
    const std::array<std::string, 3> cases[] = {
        {"art/ui/a.svg", svg + "<g></svg>", "a.svg:2: expected well-formed XML"},
        {"art/ui/a.svg", svg + "<symbol id='a' viewBox='0 0 8'/></svg>", "a.svg:2: <symbol>: expected viewBox"},
        {"art/ui/a.svg", svg + "<use href='#gone'/></svg>", "a.svg:2: <use>: expected \"#gone\""},
        {"art/ui/a.svg", svg + "<g id='g'><use href='#g'/></g></svg>", "a.svg:2: <use>: expected a drawing that"},
        {"audio/a.sox", "\n# bake: loud", "a.sox:2: expected loop"},
        {"audio/a.sox", "\nlayer synth 0.1 sine 440 wobble", "a.sox:2: sox failed"},
        {"audio/a.abc", "X:1\nL:1/4\nK:C\nC D ? F|\n", "a.abc:4: "},
        {"audio/a.abc", "X:1\nM:2/4\nL:1/4\nK:C\nC D|E F G|C2|\n", "a.abc:5: Track 0 Bar 1 has 3"},
    };
    for (const auto& [name, text, message] : cases) {
        Write(name, text);
        EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
        // Without this the next Run would stop at the old mistake instead of the new one.
        std::filesystem::remove(source / name);
    }
}

TEST_F(BakeTest, ALoopHasItsMusicalLengthAndItsTailAtTheStart) {
    const std::string head = "X:1\n% bake: loop mono loudness=-3 peak=-6\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
    // Four beats at 120 a minute last 2 s and four at 60 last 4 s, so the loop is 6 s long,
    // closing rests included.
    Write("audio/rests.abc", head + "C E G c|[Q:1/4=60] C z z z|\n");
    Write("audio/tail.abc", head + "z z z C|\n");
    Run();
    EXPECT_EQ(Decode("audio/rests.ogg").Seconds(), 6);

    Waveform tail = Decode("audio/tail.ogg");
    EXPECT_EQ(tail.Seconds(), 2);
    // A peak of -6 dB is 10^(-6 / 20), about 0.5 of full scale.
    EXPECT_NEAR(tail.Peak(), 0.5, 0.05);
    // The tune opens with rests, so sound in the first tenth of a second can only be the last
    // note's ring, carried over the seam.
    tail.samples.resize(Waveform::kRate / 10);
    EXPECT_GT(tail.Peak(), 0.02);
}

}  // namespace
}  // namespace velmora
