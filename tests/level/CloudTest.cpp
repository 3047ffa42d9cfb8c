/*
 * Moves a cloud by hand between two ends and checks where it wraps. The test sets the position and
 * calls the update directly, so each step is exact.
 */
#include "game_support/GameTest.h"
#include "level/map/Cloud.h"

namespace velmora {
namespace {

using CloudTest = GameTest;

TEST_F(CloudTest, ACloudThatPassesItsEndComesBackAtTheOtherOneFrameLater) {
    SceneObject& sky = SceneObject::Create("sky");
    Cloud& cloud = sky.Add<Cloud>();
    cloud.minOffsetX = -2;
    cloud.maxOffsetX = 2;
    cloud.cloudSize = 4;
    sky.SetWorldPosition({0, 3});
    cloud.Init();
    EXPECT_GE(cloud.position.x, -2);
    EXPECT_LT(cloud.position.x, 2);
    EXPECT_EQ(cloud.position.y, 3);

    cloud.position.x = 1.9f;
    cloud.UpdateMoving(0.8f);
    // 0.8 / 4 = 0.2, so the cloud is shown once beyond its end at 2.
    EXPECT_FLOAT_EQ(sky.WorldPosition().x, 2.1f) << "the step is divided by the size";
    cloud.UpdateMoving(0.8f);
    // Now that it is past the end it starts from the other one and takes its step from there: -2 +
    // 0.2.
    EXPECT_FLOAT_EQ(sky.WorldPosition().x, -1.8f);
    EXPECT_EQ(sky.WorldPosition().y, 3);

    cloud.position.x = -1.9f;
    cloud.UpdateMoving(-0.8f);
    cloud.UpdateMoving(-0.8f);
    EXPECT_FLOAT_EQ(sky.WorldPosition().x, 1.8f);
}

}  // namespace
}  // namespace velmora
