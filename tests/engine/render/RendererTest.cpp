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
        for (const float x : {-100.0f, -20.0f}) painter.DrawSprite(Sprite::Find("a/red"), {{x, -50}, {x + 120, 50}});
    }
};

class RendererTest : public EngineTest {
public:
    // The atlas's files are screenshots of plain red.
    RendererTest() {
        content.Write("scenes/Empty.json", R"({"objects": []})");
        content.Write("atlases/a.json", R"({"pages": [[20, 20]], "white": [[0, 0]],
            "sprites": {"red": {"page": 0, "rect": [4, 4, 10, 10], "pivot": 0.5}}})");
        camera = Make(R"({"Camera": {"background": "#ff0000"}})").Get<Camera>();
        for (const int density : {100, 150, 200, 300}) {
            Screen::Resize(Vec2(density / 5));
            renderer.SaveScreenshot(content.Path() / fmt::format("atlases/a.0@{}.png", density));
        }
        Screen::Resize(Screen::kDesignSize);
        camera->background = {0, 0, 0};
        figure = &Make("{}").Add<Figure>();
    }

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

    figure->effect = {.shine = 0.5f};
    ExpectRow({560, 720}, {255, 0, 0});
    EXPECT_GT(renderer.Capture()->At(640, 360).g, 180);

    figure->effect = {.fill = 0.5f, .fillColor = {0, 0, 1}};
    figure->color.a = 0.5f;
    ExpectRow({560, 720}, {64, 0, 64});
}

TEST_F(RendererTest, PagesFollowTheZoomWithoutFlutteringAndGoWithTheirScene) {
    const auto pageWidthAt = [&](float zoom, float seconds) {
        camera->size = 3.6f / zoom;
        Play(seconds);
        return std::sqrt(renderer.Draw().textureBytes / sizeof(Pixel));
    };
    EXPECT_EQ(pageWidthAt(1, 0), 20);
    EXPECT_EQ(pageWidthAt(1.8f, 0), 40);
    EXPECT_EQ(pageWidthAt(1.5f, 10), 40);
    EXPECT_EQ(pageWidthAt(1, 1), 40);
    EXPECT_EQ(pageWidthAt(1, 10), 20);

    Scenes::Load("Empty");
    Frames(1);
    renderer.Draw();
    Play(10);
    EXPECT_EQ(renderer.Draw().textureBytes, 0u);
}

}  // namespace
}  // namespace velmora
