/*
 * Draws small scenes through the engine and judges them by the pixels captured and by the counts
 * of draw calls and texture bytes that Draw returns. The fixture first makes its own atlas pages
 * by saving screenshots of a red scene, so it needs a working renderer before a sprite can be
 * shown. Later tests add a second renderer that draws on the processor and hold both devices to
 * the same result. Colours are chosen so that a wrong pixel stands out: magenta or blue where only
 * red or black belongs.
 */
#include "engine/render/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/render/Painter.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

/// Two parts that overlap in the middle, like a figure's.
class Figure : public Drawable {
public:
    void Draw(Painter& painter) override {
        // Around the window's middle, 640, the parts cover columns 540 to 660 and 620 to 740. So
        // 560 and 720 each see one part, and 640 sees both.
        for (const float x : {-100.0f, -20.0f}) painter.DrawSprite(Sprite::Find("a/red"), {{x, -50}, {x + 120, 50}});
    }
};

class RendererTest : public EngineTest {
public:
    // The atlas's files are screenshots of plain red.
    RendererTest() {
        content.Write("scenes/Empty.json", R"({"objects": []})");
        content.Write("atlases/a.json", R"({"pages": [[20, 20]], "white": [[0, 0]],
            "sprites": {"red": {"page": 0, "rect": [4, 4, 10, 10], "pivot": 0.5},
                        "frame": {"page": 0, "rect": [4, 4, 10, 10], "pivot": 0.5, "slice": [3, 3, 3, 3]}}})");
        // This red background is what the screenshots below consist of, so it must be set before
        // they are taken.
        camera = Make(R"({"Camera": {"background": "#ff0000"}})").Get<Camera>();
        for (const int density : {100, 150, 200, 300}) {
            // A page of 20 by 20 units needs density / 5 pixels a side: 20 at density 100, 30 at
            // 150, 40 at 200 and 60 at 300.
            Screen::Resize(Vec2(density / 5));
            renderer.SaveScreenshot(content.Path() / fmt::format("atlases/a.0@{}.png", density));
        }
        Screen::Resize(Screen::kDesignSize);
        // Black adds nothing when art is blended over it, which keeps the expected colours of
        // half-transparent art easy to work out.
        camera->background = {0, 0, 0};
        figure = &Make("{}").Add<Figure>();
    }

    // Compares one captured row with a colour, by distance in RGB and with room for rounding. Row
    // 350 crosses the figure, which reaches 50 units above and below the middle at 360.
    void ExpectRow(std::initializer_list<int> columns, glm::ivec3 color) {
        const auto image = renderer.Capture();
        for (const int x : columns) {
            const Pixel pixel = image->At(x, 350);
            EXPECT_LT(glm::distance(Vec3(pixel.r, pixel.g, pixel.b), Vec3(color)), 6)
                << fmt::format("at {}: {} {} {}", x, pixel.r, pixel.g, pixel.b);
        }
    }

    Renderer renderer;
    Camera* camera;
    Figure* figure;
};

// Grey is red's share of brightness, 0.299 * 255 = 76. The last case fixes the order of the
// effects: the full green fill comes first and the flash then takes it halfway to white, giving
// 128, 255, 128; the other way round it would end as plain green.
TEST_F(RendererTest, EffectsCoatOverlappingPartsEvenlyInOneDrawCall) {
    const std::pair<ColorEffect, glm::ivec3> cases[] = {
        {{}, {255, 0, 0}},
        {{.greyscale = true}, {76, 76, 76}},
        {{.flash = 0.5f}, {255, 128, 128}},
        {{.fill = 0.5f, .fillColor = {0, 0, 1}}, {128, 0, 128}},
        {{.flash = 0.5f, .fill = 1, .fillColor = {0, 1, 0}}, {128, 255, 128}},
    };
    for (const auto& [effect, color] : cases) {
        figure->effect = effect;
        ExpectRow({560, 640, 720}, color);
        EXPECT_EQ(renderer.Draw().drawCalls, 1u);
    }

    // Halfway through, the shine lights the middle of the figure and has to leave the columns 80
    // pixels to either side plain red.
    figure->effect = {.shine = 0.5f};
    ExpectRow({560, 720}, {255, 0, 0});
    EXPECT_GT(renderer.Capture()->At(640, 360).g, 180);

    figure->effect = {.fill = 0.5f, .fillColor = {0, 0, 1}};
    // Half fill gives 128, 0, 128, and half alpha over black gives 64, 0, 64. Column 640 is left
    // out because two half-transparent parts blended there would come to 96 instead.
    figure->color.a = 0.5f;
    ExpectRow({560, 720}, {64, 0, 64});
}

TEST_F(RendererTest, PagesFollowTheZoomWithoutFlutteringAndGoWithTheirScene) {
    // Zooms the camera, lets the time pass, then draws and turns the bytes into a width. The
    // square root is the page's width only while a single square page is loaded.
    const auto pageWidthAt = [&](float zoom, float seconds) {
        camera->size = 3.6f / zoom;
        Play(seconds);
        return std::sqrt(renderer.Draw().textureBytes / sizeof(Pixel));
    };
    EXPECT_EQ(pageWidthAt(1, 0), 20);
    // A sharper page is taken at once, but a coarser one only after a wait: zoom 1 still shows 40
    // after one second and 20 after ten more. At zoom 1.5 the page of 40 stays even though the one
    // of 30 would match exactly.
    EXPECT_EQ(pageWidthAt(1.8f, 0), 40);
    EXPECT_EQ(pageWidthAt(1.5f, 10), 40);
    EXPECT_EQ(pageWidthAt(1, 1), 40);
    EXPECT_EQ(pageWidthAt(1, 10), 20);

    Scenes::Load("Empty");
    Frames(1);
    // This draw no longer uses the page. The page is expected gone by the draw that follows ten
    // seconds later.
    renderer.Draw();
    Play(10);
    EXPECT_EQ(renderer.Draw().textureBytes, 0u);
}

// Matches the magenta background exactly, so a pixel where art is even partly blended in counts as
// art.
bool IsBare(const Pixel& pixel) {
    return pixel.r == 255 && pixel.g == 0 && pixel.b == 255;
}

int BarePixels(PixelPage& frame) {
    int bare = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) bare += IsBare(frame.At(x, y));
    }
    return bare;
}

/// Pixels of the background with art on both sides of them, across or up and down.
int Seams(PixelPage& frame) {
    // Only gaps one pixel wide are found, since both neighbours must be art. The loops stop one
    // pixel short of the frame's edges to keep those neighbours inside it.
    const auto bare = [&](int x, int y) { return IsBare(frame.At(x, y)); };
    int seams = 0;
    for (int y = 1; y + 1 < frame.Height(); ++y) {
        for (int x = 1; x + 1 < frame.Width(); ++x) {
            seams += bare(x, y) && ((!bare(x - 1, y) && !bare(x + 1, y)) || (!bare(x, y - 1) && !bare(x, y + 1)));
        }
    }
    return seams;
}

// Tiles, the cells of a slice, in the world and on a canvas, meet with nothing between them wherever they fall between
// pixels and at any scale, and art cut off by the window's edge reaches its last row and column, on either device.
TEST_F(RendererTest, ArtThatMeetsEndToEndLeavesNoSeamWhereverItFalls) {
    // The figure is red and sits in the middle, where it would hide bare pixels.
    figure->Object().SetActive(false);
    camera->background = {1, 0, 1};
    // Even at the smallest scale, 0.61, this measures 1464 by 854 and still covers the window, so
    // no bare pixel is allowed while it is shown.
    SceneObject& backdrop = Make(R"({"SpriteRenderer": {"sprite": "a/red", "size": [2400, 1400], "tiled": true}})");
    SceneObject& world = Make(R"({"children": [
        {"position": [-4, -3.4], "SpriteRenderer": {"sprite": "a/red", "size": [233, 97], "tiled": true}},
        {"position": [-6.5, 0], "SpriteRenderer": {"sprite": "a/frame", "size": [233, 97]}}]})");
    SceneObject& panel = Make(R"({"Canvas": {}, "children": [
        {"name": "panel", "position": [600, -340], "size": [233, 97], "Image": {"sprite": "a/frame"}}]})");
    Renderer processor(Window::Unseen::Processor);

    for (const auto& [offset, scale] : {std::pair(Vec2(0), 1.0f),
                                        {Vec2(0.0037f, 0.0051f), 1.13f},
                                        {Vec2(0.005f, 0.0025f), 0.77f},
                                        {Vec2(0.0091f, 0.0063f), 1.61f},
                                        {Vec2(0.0029f, 0.0071f), 1.37f},
                                        {Vec2(0.0061f, 0.0013f), 2.29f},
                                        {Vec2(0.0043f, 0.0087f), 0.61f}}) {
        backdrop.SetLocalPosition(offset);
        backdrop.SetScale(scale);
        world.SetLocalPosition(offset);
        world.SetScale(scale);
        panel.Find("panel")->SetScale(scale);
        for (Renderer* device : {&renderer, &processor}) {
            const std::string where =
                fmt::format("{} at {} by {}", device == &renderer ? "graphics" : "processor", offset.x * 100, scale);
            backdrop.SetActive(true);
            EXPECT_EQ(BarePixels(*device->Capture()), 0) << where;
            // With the backdrop gone, the smaller pieces stand against magenta and gaps inside
            // them can be seen.
            backdrop.SetActive(false);
            EXPECT_EQ(Seams(*device->Capture()), 0) << where;
        }
    }
}

/// A red square far into a page of blue, drawn turned and much larger than it is.
class Turned : public Drawable {
public:
    // Red reaches 10 pixels beyond this square on each side, so smoothing at its edge still mixes
    // red with red. Blue in the frame therefore means that texels from elsewhere were read.
    static constexpr Rect kSquare{{1950, 1950}, {2030, 2030}};

    Turned() {
        for (int y = 0; y < page.Height(); ++y) {
            for (int x = 0; x < page.Width(); ++x) {
                const bool red = x >= 1940 && y >= 1940 && x < 2040 && y < 2040;
                page.At(x, y) = red ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255};
            }
        }
        page.MarkDirty({{0, 0}, {2048, 2048}});
    }

    void Draw(Painter& painter) override {
        // Stretches 80 pixels over 1400, 17.5 times, and turns them by 30 degrees. Two window
        // corners stay uncovered: (640, 360) lies 640 * 0.866 + 360 * 0.5 = 734 along the turned
        // axis, past 700. The black background shows there and has no blue to be counted.
        painter.DrawPixels(page, kSquare, {{-700, -700}, {700, 700}}, {}, Affine::From(Vec2(0), 30));
    }

    PixelPage page{2048, 2048};
};

// SDL's drawing on the processor works out the texel of a large triangle in numbers that overflow when its art lies
// far into its page: it then shows other art, or reads outside the texture and crashes.
TEST_F(RendererTest, LargeArtFarIntoItsPageShowsItselfOnEitherDevice) {
    figure->Object().SetActive(false);
    Make("{}").Add<Turned>();
    Renderer processor(Window::Unseen::Processor);
    for (Renderer* device : {&renderer, &processor}) {
        const auto frame = device->Capture();
        int wrong = 0;
        for (int y = 0; y < frame->Height(); ++y) {
            for (int x = 0; x < frame->Width(); ++x) wrong += frame->At(x, y).b > 0;
        }
        EXPECT_EQ(wrong, 0) << (device == &renderer ? "graphics" : "processor");
        // An empty black frame would also have no blue, so the middle has to be red as well.
        EXPECT_EQ(frame->At(640, 360).r, 255);
    }
}

}  // namespace
}  // namespace velmora
