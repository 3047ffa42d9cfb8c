/*
 * Plays clips on a small popup and checks the values they leave on its objects, then does the same
 * for the Ambient component. Triggers start clips, a clip that ends reports through clipEnded and
 * may go on to a next one, and the looping default fills the rest. The popup ignores the time
 * scale, so its clips run even while game time stands still.
 */
#include "engine/widgets/Animator.h"

#include "engine/core/Time.h"
#include "engine/widgets/CanvasGroup.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

constexpr float kNear = 1e-3f;

class AnimatorTest : public EngineTest {
public:
    AnimatorTest() {
        animator.clipEnded.Add(nullptr, [this](std::string_view clip) { ended.emplace_back(clip); });
    }

    // The members below look things up in this object and are initialised in the order they are
    // declared, so it has to stay first.
    SceneObject& popup = Make(R"({"CanvasGroup": {}, "children": [{"name": "card", "position": [100, 0]}],
        "Animator": {"defaultClip": "Idle", "triggers": {"Show": "Open"}, "ignoreTimeScale": true, "clips": {
            "Idle": {"loop": true, "tracks": {"card": {"offset": [[0, [0, 0]], [1, [10, 0]]]}}},
            "Open": {"next": "Idle", "tracks": {".": {"alpha": [[0, 0], [1, 1, "OutQuad"]]}}},
            "Hide": {"tracks": {"card": {"active": [[0, true], [1, false]]}}}}}})");
    Animator& animator = *popup.Get<Animator>();
    SceneObject& card = *popup.Find("card");
    float& alpha = popup.Get<CanvasGroup>()->alpha;
    std::vector<std::string> ended;
};

TEST_F(AnimatorTest, TriggersInterruptTheDefaultLoopAndReportTheirEnd) {
    Time::SetScale(0);
    Play(1.5f);
    // The loop is as long as its last key, 1 second, so 1.5 wraps to 0.5: an offset of 5 on top of
    // the card's own 100.
    EXPECT_NEAR(card.AnchoredPosition().x, 105, kNear);

    animator.SetTrigger("Show");
    // The first values are applied by the trigger itself, before a frame runs.
    EXPECT_EQ(alpha, 0);
    Play(0.5f);
    EXPECT_NEAR(alpha, 0.75f, kNear);
    Play(0.5f);
    EXPECT_EQ(animator.Playing(), "Idle");

    animator.SetTrigger("Hide");
    Play(3);
    EXPECT_FALSE(card.IsActive());
    // The interrupted Idle loop is not reported.
    EXPECT_THAT(ended, testing::ElementsAre("Open", "Hide"));
}

TEST_F(AnimatorTest, TheSwitchHoldsAClipAndReactivationDropsIt) {
    animator.SetTrigger("Show");
    Play(0.5f);
    // Switching the component off keeps the clip and its time, so alpha is still at the value for
    // 0.5. Deactivating the object returns it to the default clip instead.
    animator.SetEnabled(false);
    Play(2);
    animator.SetEnabled(true);
    EXPECT_NEAR(alpha, 0.75f, kNear);
    EXPECT_EQ(animator.Playing(), "Open");

    popup.SetActive(false);
    popup.SetActive(true);
    EXPECT_EQ(animator.Playing(), "Idle");

    popup.SetActive(false);
    // A trigger set while the object is inactive isn't lost: its clip is the one that plays on
    // activation.
    animator.SetTrigger("Show");
    popup.SetActive(true);
    EXPECT_EQ(alpha, 0);

    animator.Sample("Idle", 0.3f);
    Play(1);
    // Playback goes on from the sampled time: 0.3 + 1 wraps to 0.3, an offset of 3.
    EXPECT_NEAR(card.AnchoredPosition().x, 103, kNear);
}

TEST_F(AnimatorTest, MistakesAreContentErrors) {
    // The clip is the only one in an Animator without children, so "B" names no clip and "nobody"
    // no object.
    for (const std::string clip :
         {R"({"next": "B"})", R"({"tracks": {"nobody": {}}})", R"({"loop": true})",
          R"({"tracks": {".": {"alpha": [[0, 1]]}}})", R"({"tracks": {".": {"scale": [[1, 1], [0, 2]]}}})"}) {
        EXPECT_THROW(Make(R"({"Animator": {"clips": {"A": )" + clip + "}}}"), ContentError) << clip;
    }
    EXPECT_THROW(animator.SetTrigger("Dance"), ContentError);
}

using AmbientTest = EngineTest;

TEST_F(AmbientTest, MovesAroundTheAuthoredPoseAndWraps) {
    const SceneObject& cloud = Make(R"({"position": [-80, 50], "scale": 2, "rotation": 10, "CanvasGroup": {},
        "Ambient": {"drift": [-30, 0], "wrap": [-100, 100], "bob": 5, "pulse": 0.1, "sway": 3, "spin": 20,
                    "blink": 0.4, "period": 4, "phase": 0.5}})");
    // After 1 second the drift leads to -110, which wraps by 200 to 90. The wave is at 0.5 + 1/4 =
    // 0.75 of its period, its lowest point: height 50 - 5, scale 2 * 0.9, rotation 10 + 20 - 3 and
    // alpha 1 - 0.4.
    Play(1);
    EXPECT_NEAR(glm::distance(cloud.AnchoredPosition(), Vec2(90, 45)), 0, kNear);
    EXPECT_NEAR(cloud.Scale().x, 1.8f, kNear);
    EXPECT_NEAR(cloud.Rotation(), 27, kNear);
    EXPECT_NEAR(cloud.Get<CanvasGroup>()->alpha, 0.6f, kNear);
}

}  // namespace
}  // namespace velmora
