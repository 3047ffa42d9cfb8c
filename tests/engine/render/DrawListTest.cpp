/*
 * Checks what would reach the screen by reading it back as data: the order of the drawables, and
 * the painted batches with their vertices. Two atlases of equal layout put sprites on different
 * textures. Each look at the batches paints anew, so a test can move an object and ask again at
 * once.
 */
#include "engine/core/Time.h"
#include "engine/render/FramePainter.h"
#include "engine/render/Mask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Stepper : public Component {
public:
    float step = 0.1f;

private:
    void OnFixedStep() override { Object().SetLocalPosition(Object().LocalPosition() + Vec2(step, 0)); }
};

class DrawListTest : public EngineTest {
public:
    DrawListTest() {
        for (const char* atlas : {"atlases/a.json", "atlases/b.json"}) {
            content.Write(atlas, R"({"pages": [[200, 200]], "white": [[150, 150]],
                "sprites": {"box": {"page": 0, "rect": [0, 0, 100, 100], "pivot": 0.5}}})");
        }
    }

    std::string Order() {
        std::string names;
        DrawOrder order;
        for (const DrawItem& item : order.Collect()) names += item.drawable->Object().name;
        return names;
    }

    std::span<const Batch> Batches() { return painter.Paint().Batches(); }
    size_t Quads() { return Batches().empty() ? 0 : Batches()[0].vertices.size() / 4; }

    /// Left, top, right and bottom of the first batch: on the screen, or on its texture.
    std::array<float, 4> Extent(Vec2 Vertex::*field = &Vertex::position) {
        // Begins inside out, so that the first union takes on the vertex as it is.
        Rect all{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vertex& vertex : Batches()[0].vertices) all = all.Union({vertex.*field, vertex.*field});
        all = {glm::round(all.min * 100.0f) / 100.0f, glm::round(all.max * 100.0f) / 100.0f};
        return {all.min.x, all.min.y, all.max.x, all.max.y};
    }

    FramePainter painter;
};

TEST_F(DrawListTest, WorldSortsByOrderDepthAndTreeBelowTheScreenCanvases) {
    // The names spell the expected order, and "!" marks what must not be drawn. In the world "a"
    // comes first by its depth, and the group on "e" keeps the 99 and -99 to itself. Under a
    // canvas the tree decides: "f" precedes "g" in spite of its 50, and "j" precedes "k" in spite
    // of its 3.
    Make(R"({"Canvas": {"sortOrder": -5}, "children": [
        {"name": "m", "Canvas": {"sortOrder": 9}, "SpriteRenderer": {}},
        {"name": "j", "SpriteRenderer": {"sortOrder": 3}},
        {"name": "k", "SpriteRenderer": {}},
        {"Canvas": {"enabled": false}, "children": [{"name": "!", "SpriteRenderer": {}}]},
        {"name": "!", "active": false, "SpriteRenderer": {}}]})");
    Make(R"({"name": "l", "Canvas": {}, "SpriteRenderer": {}})");
    Make(R"({"name": "i", "Canvas": {"sortOrder": -5, "planeDistance": 200}, "SpriteRenderer": {}})");
    Make(R"({"children": [
        {"name": "h", "SpriteRenderer": {"sortOrder": 3}},
        {"name": "f", "Canvas": {"mode": "World", "sortOrder": 2}, "SpriteRenderer": {"sortOrder": 50},
         "children": [{"name": "g", "SpriteRenderer": {}}]},
        {"name": "e", "SpriteRenderer": {"sortOrder": 99}, "SortingGroup": {"sortOrder": 1},
         "children": [{"name": "d", "SpriteRenderer": {"sortOrder": -99}}]},
        {"name": "b", "SpriteRenderer": {}},
        {"name": "c", "SpriteRenderer": {}},
        {"depth": 1, "children": [{"name": "a", "SpriteRenderer": {}}]}]})");
    EXPECT_EQ(Order(), "abcdefghijklm");
}

TEST_F(DrawListTest, MasksCutGeometryAndTextureAlike) {
    SceneObject& root = Make(R"({"children": [
        {"name": "room", "position": [0.5, 0], "size": [1, 2], "Mask": {}},
        {"name": "frame", "position": [0, 0.5], "size": [4, 1], "Mask": {}, "children": [
            {"name": "guest", "position": [0, -0.5], "MaskedBy": {"mask": "room"},
             "SpriteRenderer": {"sprite": "a/box"}}]}]})");
    // The guest covers x 590 to 690 and y 310 to 410. The room begins at x = 640 and the frame
    // ends at y = 360, so half of each side is left. The box takes 100 of the page's 200 pixels,
    // which makes u run from 0.25 to 0.5.
    EXPECT_THAT(Extent(), ElementsAre(640, 310, 690, 360));
    EXPECT_THAT(Extent(&Vertex::uv), ElementsAre(0.25f, 0, 0.5f, 0.25f));
    EXPECT_TRUE(Mask::Shows(*root.Find("guest"), {650, 350}));
    EXPECT_FALSE(Mask::Shows(*root.Find("guest"), {630, 350}));

    root.Find("room")->Destroy();
    EXPECT_THAT(Extent(), ElementsAre(590, 310, 690, 360));
    root.SetLocalPosition({20, 0});
    EXPECT_TRUE(Batches().empty());
}

TEST_F(DrawListTest, ShapesJoinAnEarlierBatchUnlessThatWouldChangeThePicture) {
    const auto add = [&](const char* sprite, float x) {
        Make(fmt::format(R"({{"position": [{}, 0], "SpriteRenderer": {{"sprite": {}, "size": 100}}}})", x, sprite));
    };
    // Shapes at different x do not touch, so each can join an earlier batch without changing what
    // covers what. Those without a sprite go along with "a", which makes 4 + 4 = 8 quads, and "b"
    // forms the second batch.
    for (const float x : {-4.0f, -2.0f, 0.0f, 2.0f}) {
        add(R"("a/box")", x);
        add("null", x);
        add(R"("b/box")", x);
    }
    ASSERT_EQ(Batches().size(), 2u);
    EXPECT_EQ(Quads(), 8u);

    // Spans 2 to 3 and so overlaps the "b" box at 1.5 to 2.5. It has to be drawn after that box,
    // which takes a third batch.
    add(R"("a/box")", 2.5f);
    ASSERT_EQ(Batches().size(), 3u);
    EXPECT_EQ(Batches()[2].texture, Batches()[0].texture);
}

TEST_F(DrawListTest, FixedStepsAreSmoothedButJumpsAreNot) {
    SceneObject& walker = Make(R"({"SmoothMotion": {}, "children": [{"SpriteRenderer": {"sprite": "a/box"}}]})");
    auto& stepper = walker.Add<Stepper>();
    Frames(2);
    for (int i = 0; i < 12; ++i) {
        const float before = Extent()[0];
        Frames(1);
        // A sprite's edges are on whole pixels, so each frame moves it the nearest whole number of them.
        EXPECT_NEAR(Extent()[0] - before, 10 * kFrame / Time::kFixedStep, 1);
    }
    walker.SetLocalPosition({-3, 0});
    // The centre is at 340 and the left edge at 290 at once, without gliding. A step of 2 units
    // counts as a jump too: 290 + 200 = 490.
    EXPECT_EQ(Extent()[0], 290);
    stepper.step = 2;
    app->Frame(Time::kFixedStep);
    EXPECT_EQ(Extent()[0], 490);
}

TEST_F(DrawListTest, ParticlesKeepTheirCountsWhetherOrNotTheyWereDrawn) {
    SceneObject& emitter = Make(R"({"ParticleSystem": {"looping": true, "rate": 10, "lifetime": 0.5, "worldSpace": true,
        "size": 20, "bursts": [{"time": 0.7, "count": 20}]}})");
    auto& system = *emitter.Get<ParticleSystem>();
    Play(0.25f);
    EXPECT_EQ(Quads(), 3u);
    emitter.SetLocalPosition({1, 0});
    // Particles in world space stay where they were born, around x = 640, though the emitter is
    // now 100 pixels to the right.
    EXPECT_THAT(Extent(), ElementsAre(630, 350, 650, 370));
    Play(30.6f);
    // 10 a second with a life of 0.5 s keeps 5 alive, and the burst adds 20.
    EXPECT_EQ(Quads(), 25u);

    system.Stop();
    Play(0.4f);
    // A stopped system counts as playing until its last particle is gone.
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(Quads(), 1u);
    Play(0.2f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Quads(), 0u);
}

}  // namespace
}  // namespace velmora
