/*
 * Builds small scenes from JSON text and checks the widgets that screens share: a clone pool, a
 * button, a scroll list and the older popups. Make creates the objects, touch calls stand in for
 * the finger and Play lets time pass. Checks made before Play see a widget in the middle of its
 * reaction, and those after it see the result.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "shell/utilities/UIExtensions.h"
#include "support/EngineTest.h"
#include "support/Touch.h"
#include "ui/UiComponents.h"
#include "ui/dormant/popups/BasePopup.h"
#include "ui/widgets/ExtendButton.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {
namespace {

class SharedWidgetsTest : public EngineTest {
public:
    SharedWidgetsTest() { RegisterUiComponents(AppState<ComponentTypes>()); }

    // The content can move 400 units either way, since (1000 - 200) / 2 = 400. "high" at 250 can
    // thus reach the centre, while "last" at -450 cannot.
    ScrollView& MakeList() {
        return *Make(
                    R"({"Canvas": {}, "Raycaster": {}, "children": [{"size": [200, 200], "ScrollView": {}, "children": [
            {"name": "content", "size": [200, 1000], "children": [
                {"name": "middle", "size": [200, 100], "ScrollHelper": {}},
                {"name": "high", "position": [0, 250], "size": [200, 100]},
                {"name": "last", "position": [0, -450], "size": [200, 100]}]}]}]})")
                    .GetBelow<ScrollView>();
    }
};

TEST_F(SharedWidgetsTest, PoolReusesTheFirstIdleCloneAtTheTemplatesScale) {
    content.Write("templates/tick.json", R"({"name": "T", "scale": 2})");
    MiniPool& pool = *Make(R"({"MiniPool": {"originPrefab": "tick", "cloneList": ["ready"]},
        "children": [{"name": "container"}, {"template": "tick", "name": "ready", "active": false}]})")
                          .Get<MiniPool>();
    SceneObject& holder = SceneObject::Create("holder");
    SceneObject &first = pool.Spawn(), &second = pool.Spawn({}, &holder), &third = pool.Spawn();
    EXPECT_EQ(first.name, "ready");
    EXPECT_EQ(second.name, "T_number_1");

    // The scale of 0 lets the last checks tell whether Spawn sets the template's 2 again or keeps
    // what the clone had.
    second.SetScale(0);
    pool.DeSpawn(second);
    EXPECT_EQ(second.Parent()->name, "container");
    EXPECT_THAT(pool.GetAllActive(), testing::ElementsAre(&first, &third));
    EXPECT_TRUE(pool.Contains(&second));
    EXPECT_FALSE(pool.Contains(&holder));

    // With first destroyed and third still active, second is the one idle clone left, and Spawn
    // must not return the destroyed one.
    first.Destroy();
    EXPECT_EQ(&pool.Spawn({1, 2}, &holder), &second);
    EXPECT_EQ(second.Scale(), Vec2(2));
    EXPECT_EQ(second.LocalPosition(), Vec2(1, 2));
}

TEST_F(SharedWidgetsTest, ExtendButtonIsLockedUntilItsPunchEnds) {
    SceneObject& button =
        Make(
            R"({"Canvas": {}, "Raycaster": {}, "children": [{"size": [80, 80], "CanvasGroup": {}, "ExtendButton": {}}]})")
            .Child(0);
    int runs = 0;
    button.Get<ExtendButton>()->AddListener([&] { ++runs; });
    touch::Tap(button);
    touch::Tap(button);
    // The action waits for the punch, so nothing has run yet. The second tap falls in the lock and
    // is lost, which is why one run follows and not two.
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(button.Get<CanvasGroup>()->alpha, 0.7f);
    Play(1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(button.Scale(), Vec2(1));
    touch::Tap(button);
    Play(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(SharedWidgetsTest, ScrollHelperPassesItsDragOn) {
    ScrollView& list = MakeList();
    // Screen y runs downwards, so this drag goes up by 100 pixels and the content's y rises. It
    // begins on "middle", whose ScrollHelper must hand it to the list.
    touch::Drag({640, 360}, {640, 260});
    EXPECT_GT(list.Content().AnchoredPosition().y, 50);
}

TEST_F(SharedWidgetsTest, ScrollingCentresAnElementAsFarAsTheEndsAllow) {
    ScrollView& list = MakeList();
    int arrivals = 0;
    // "last" falls short by 450 - 400 = 50 units, which is 0.5 in world units, so it stops that
    // far below the centre.
    for (const auto& [name, y] : {std::pair{"high", 0.0f}, {"last", -0.5f}}) {
        const SceneObject* element = list.Content().Find(name);
        UIExtensions::ScrollToCeneter(list, element, 1, 0.3f, 0.1f, [&] { ++arrivals; });
        Play(0.5f);
        EXPECT_NEAR(element->WorldPosition().y, y, 0.01f) << name;
    }
    // The callback also runs for the element that could not reach the centre.
    EXPECT_EQ(arrivals, 2);
}

TEST_F(SharedWidgetsTest, OlderPopupsComeAndGoInEveryWay) {
    SceneObject& stack = Make(R"({"Canvas": {}, "PopupController": {}, "children": [
        {"name": "shadowBackground", "Button": {}}, {"name": "lockSceneCanvas", "Canvas": {}}]})");
    for (const char* way : {"None", "Zoom", "LeftToRight", "BottomToUp", "Random"}) {
        SceneObject& object =
            Make(fmt::format(R"({{"Canvas": {{}}, "BasePopup": {{"displayType": "{}"}}}})", way), &stack);
        BasePopup& popup = *object.Get<BasePopup>();
        std::string steps;
        popup.closeAction = [&] { steps += "closed"; };
        popup.Show([&] { steps += "shown "; });
        Play(0.5f);
        EXPECT_LT(glm::length(object.LocalPosition()), 0.1f) << way;
        EXPECT_EQ(object.Scale(), Vec2(1)) << way;
        popup.Close();
        Play(0.5f);
        // One string records both callbacks, so a missing, repeated or swapped call fails the
        // comparison.
        EXPECT_EQ(steps, "shown closed") << way;
        EXPECT_FALSE(object.IsActive()) << way;
    }
}

}  // namespace
}  // namespace velmora
