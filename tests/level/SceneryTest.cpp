#include <map>
#include <ranges>

#include "engine/camera/Camera.h"
#include "engine/camera/View.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"

namespace velmora {
namespace {

/// On each of the two devices that draw unseen, since they round the edges of boxes differently.
class SceneryTest : public GameTest, public testing::WithParamInterface<Window::Unseen> {
public:
    SceneryTest() { session.options.drawing = GetParam(); }
};

struct Shape {
    int width, height;
    /// The lobby is pushed to each edge too. The camera's bounds follow the window's shape, not its size.
    bool edges;
};

/// From 4:3 to 20:9, and large windows, where SDL's drawing on the processor once overflowed on large pieces.
constexpr Shape kShapes[] = {
    {1024, 768, true}, {1280, 720, true}, {1600, 720, true}, {2400, 1080, false}, {2560, 1440, false}};

/// The pixels of the frame, or of `within` it, where no art is drawn: the camera's background shows through.
int BarePixels(Renderer& renderer, std::optional<Rect> within = std::nullopt) {
    const auto frame = renderer.Capture();
    const Rect all{Vec2(0), Vec2(frame->Width(), frame->Height())};
    const Rect area = within ? within->Intersection(all) : all;
    int bare = 0;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
            const Pixel pixel = frame->At(x, y);
            bare += pixel.r == 255 && pixel.g == 0 && pixel.b == 255;
        }
    }
    return bare;
}

// Each hotel's scenery fills the window at every shape from 4:3 to 20:9 and in large windows, with no seam between
// tiles that meet end to end: in the lobby zoomed out and pushed to each edge of the camera's bounds, and in the
// level.
TEST_P(SceneryTest, EveryHotelFillsTheWindowAtEveryShape) {
    for (const int hotel : {0, 1, 2, 3}) {
        Drive(fmt::format("fixture hotel={} passed=10", hotel));
        Camera::Main()->background = {1, 0, 1};
        for (const auto& [width, height, edges] : kShapes) {
            const std::string where = fmt::format("hotel {} at {}x{}", hotel, width, height);
            Drive(fmt::format("resize {}x{}\npinch {} {} 0.3\nwait 2", width, height, width / 2, height / 2));
            EXPECT_EQ(BarePixels(session.GetRenderer()), 0) << where << ", zoomed out";
            if (!edges) continue;
            // Two drags each way: a drag pans less than its length while the camera eases after it.
            const int x = width / 2, y = height / 2;
            for (const auto& [edge, from, to] : {std::tuple("left", Vec2(x - 300, y), Vec2(x + 300, y)),
                                                 {"right", Vec2(x + 300, y), Vec2(x - 300, y)},
                                                 {"top", Vec2(x, y - 200), Vec2(x, y + 200)},
                                                 {"bottom", Vec2(x, y + 200), Vec2(x, y - 200)}}) {
                const std::string drag = fmt::format("drag {} {} {} {}\n", from.x, from.y, to.x, to.y);
                Drive(drag + drag + "wait 2");
                EXPECT_EQ(BarePixels(session.GetRenderer()), 0) << where << ", at the " << edge;
            }
        }
        Drive("play\nwait 1");
        for (const auto& [width, height, edges] : kShapes) {
            Drive(fmt::format("resize {}x{}\nwait 0.5", width, height));
            EXPECT_EQ(BarePixels(session.GetRenderer()), 0)
                << "hotel " << hotel << "'s level at " << width << "x" << height;
        }
    }
}

/// Where each floor of the building lies on the screen, from the walls and halls of that floor; an open terrace left
/// out.
std::vector<Rect> FloorsOfBuilding() {
    SceneObject* inside = Scenes::Root().Find("building/inside");
    EXPECT_NE(inside, nullptr);
    std::map<std::pair<int, int>, Rect> floors;
    for (SpriteRenderer* part : inside ? inside->GetAllBelow<SpriteRenderer>() : std::vector<SpriteRenderer*>{}) {
        const SceneObject& object = part->Object();
        if (object.name == "terrace") continue;
        // Sprites are measured in art pixels, and the world in units.
        Affine toScreen = View::Of(object).ToScreen() * object.ToWorld();
        toScreen.xAxis /= kPixelsPerUnit;
        toScreen.yAxis /= kPixelsPerUnit;
        const Rect rect = toScreen.Bounds(part->Bounds());
        const std::pair floor(static_cast<int>(std::round(rect.min.y)), static_cast<int>(std::round(rect.max.y)));
        const auto [at, first] = floors.try_emplace(floor, rect);
        if (!first) at->second = {glm::min(at->second.min, rect.min), glm::max(at->second.max, rect.max)};
    }
    const auto rects = std::views::values(floors);
    return {rects.begin(), rects.end()};
}

// With the landscape behind it put away, nothing shows through the building of any hotel: its rooms, halls, walls and
// frame leave no gap between them, whatever the rooms' tiers.
TEST_P(SceneryTest, NoHotelHasAGapInItsBuilding) {
    for (const int hotel : {0, 1, 2, 3}) {
        for (const std::string_view tiers : {"base", "max"}) {
            Drive(fmt::format("fixture hotel={} passed=20 tiers={}\nresize 1600x720\nplay\nwait 1", hotel, tiers));
            Scenes::Root().Find("landscape")->SetActive(false);
            Camera::Main()->background = {1, 0, 1};
            Drive("wait 0.1");
            for (const Rect& floor : FloorsOfBuilding()) {
                EXPECT_EQ(BarePixels(session.GetRenderer(), floor), 0)
                    << "hotel " << hotel << ", " << tiers << ", the floor from " << floor.min.y << " to "
                    << floor.max.y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, SceneryTest, testing::Values(Window::Unseen::Graphics, Window::Unseen::Processor),
                         [](const auto& info) {
                             return info.param == Window::Unseen::Graphics ? "Graphics" : "Processor";
                         });

}  // namespace
}  // namespace velmora
