/*
 * Drives a camera by a moving target, by size changes and by touch, and checks where it ends up.
 * Play and Frames let time pass between steps, because following, gliding and resizing are spread
 * over frames.
 */
#include "engine/camera/CameraBoundaries.h"
#include "engine/camera/PanAndZoom.h"
#include "support/EngineTest.h"
#include "support/Touch.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

class CameraControllerTest : public EngineTest {
public:
    CameraControllerTest() {
        controller.sizeChangeFinished.Add(nullptr, [this](float size) { finished.push_back(size); });
    }

    // Size 3.6 is half the visible height, so 7.2 units fill 720 pixels, 100 to a unit. The area
    // reaches y = 6, which lets the camera rise to 6 - 3.6 = 2.4. The references below are looked
    // up in this scene, so it has to be declared before them.
    SceneObject& scene = Make(R"({"name": "scene", "children": [{"name": "target"}, {"name": "camera",
        "Camera": {"size": 3.6}, "CameraController": {"targets": [{"object": "target"}]},
        "CameraBoundaries": {"area": [-16, -6, 16, 6]}, "PanAndZoom": {"minSize": 2, "maxSize": 9}}]})");
    SceneObject& target = *scene.Find("target");
    SceneObject& camera = *scene.Find("camera");
    CameraController& controller = *camera.Get<CameraController>();
    std::vector<float> finished;
};

TEST_F(CameraControllerTest, FollowsSmoothlyAsFarAsTheBoundariesAllow) {
    target.SetWorldPosition({4, 5});
    Play(0.1f);
    EXPECT_GT(camera.WorldPosition().x, 0.1);
    EXPECT_LT(camera.WorldPosition().x, 3);
    Play(2);
    EXPECT_THAT(camera.WorldPosition(), IsAt(4, 2.4));

    camera.Get<CameraBoundaries>()->SetEnabled(false);
    Play(2);
    EXPECT_THAT(camera.WorldPosition(), IsAt(4, 5));

    camera.SetWorldPosition({1, 1});
    Frames(1);
    EXPECT_THAT(camera.WorldPosition(), IsAt(1, 1)) << "it yields to whoever moves the camera itself";
}

TEST_F(CameraControllerTest, OnlyTheLastSizeChangeReports) {
    controller.ChangeSize(2, 1);
    Play(0.5f);
    // Halfway from 3.6 to 2. The change to 5 then replaces this one, whose end is not reported.
    EXPECT_NEAR(controller.GameCamera().size, 2.8, 0.01);
    controller.ChangeSize(5, 1);
    Play(2);
    EXPECT_THAT(finished, ElementsAre(5));
}

TEST_F(CameraControllerTest, ThePlayerPansUnlessTheInterfaceIsInTheWay) {
    Make(R"({"name": "layer", "Canvas": {}, "Raycaster": {}, "children": [{"name": "b", "size": 99, "Button": {}}]})");
    // Both gestures begin on the button in the middle of the screen, so the camera does not take
    // them.
    touch::Drag({640, 360}, {100, 100});
    touch::Wheel({640, 360}, 3);
    Play(1);
    EXPECT_THAT(camera.WorldPosition(), IsAt(0, 0));

    // The finger goes 300 pixels left and 100 down and pulls the world along, which moves the
    // camera by (3, 1).
    touch::Drag({400, 100}, {100, 200});
    Play(1);
    EXPECT_THAT(camera.WorldPosition(), IsAt(3, 1));
    touch::Fling({400, 100}, {300, 100});
    Play(2);
    EXPECT_GT(camera.WorldPosition().x, 4.5);

    camera.Get<PanAndZoom>()->SetEnabled(false);
    touch::Drag({400, 100}, {100, 200});
    Play(2);
    EXPECT_THAT(camera.WorldPosition(), IsAt(0, 0));
    EXPECT_TRUE(finished.empty());
}

TEST_F(CameraControllerTest, ZoomKeepsTheSpotUnderThePointerAndStopsAtItsLimits) {
    const Vec2 pointer(940, 260);
    touch::Pinch(pointer, 1.5f);
    EXPECT_THAT(View::World().ScreenToWorld(pointer), IsAt(3, 1));
    touch::Wheel(pointer, 50);
    Play(2);
    EXPECT_THAT(View::World().ScreenToWorld(pointer), IsAt(3, 1));
    touch::Wheel(pointer, -50);
    Play(2);
    // The pinch gives 3.6 / 1.5 = 2.4, and zooming in stops at minSize 2. Zooming out stops at 6,
    // short of maxSize 9, because the area is 12 units high.
    EXPECT_THAT(finished, ElementsAre(FloatNear(2.4f, 0.001f), 2, 6));
}

}  // namespace
}  // namespace velmora
