/*
 * Tests two scene components on objects made for the purpose: one fades a sprite out or in as the
 * zoom value crosses a threshold, the other moves its object along with a target. Both need time
 * to pass before the result can be read.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scenes.h"
#include "game_support/GameTest.h"
#include "level/map/CameraZoomListener.h"
#include "level/map/FollowTarget.h"

namespace velmora {
namespace {

using MapViewTest = GameTest;

TEST_F(MapViewTest, DetailIsHiddenAtItsThresholdAndShownAboveIt) {
    Drive("fixture passed=0");
    for (const auto& [level, threshold] :
         {std::pair("InsideHotel", 3.f), {"MiddleRange", 8.f}, {"OutsideHotel", 10.f}}) {
        const ContentDocument description("detail", fmt::format(R"({{"SpriteRenderer": {{}},
            "CameraZoomListener": {{"detailLevelHide": "{}", "renderers": ["."]}}}})",
                                                                level));
        SceneObject& detail = ObjectBuilder::Instantiate(description.Root(), Scenes::Main());
        CameraZoomListener& listener = *detail.Get<CameraZoomListener>();
        // From 6 and 10 the three detail levels are expected to get the thresholds 3, 8 and 10.
        listener.CalculateValueHide(6, 10);
        for (const float above : {0.0f, 0.1f}) {
            listener.OnZoomValueChange(threshold + above);
            // The alpha is compared with exactly 0 or 1, so any fade must be over by then.
            session.Wait(0.3);
            EXPECT_EQ(detail.Get<SpriteRenderer>()->color.a, above > 0 ? 1 : 0) << level;
        }
    }
}

TEST_F(MapViewTest, AFollowerKeepsItsDistanceUntilItIsHidden) {
    SceneObject& leader = SceneObject::Create("leader");
    SceneObject& follower = SceneObject::Create("follower");
    follower.SetWorldPosition({1, 0});
    // The distance is taken here, with the follower at (1, 0), so a leader at (5, 2) puts it at
    // (6, 2).
    follower.Add<FollowTarget>().SetTarget(leader);
    leader.SetWorldPosition({5, 2});
    session.Frame();
    EXPECT_EQ(follower.WorldPosition(), Vec2(6, 2));

    // Hiding ends the following for good: otherwise the leader's return to (0, 0) would bring the
    // follower back to (1, 0).
    follower.SetActive(false);
    follower.SetActive(true);
    leader.SetWorldPosition({0, 0});
    session.Frame();
    EXPECT_EQ(follower.WorldPosition(), Vec2(6, 2));
}

}  // namespace
}  // namespace velmora
