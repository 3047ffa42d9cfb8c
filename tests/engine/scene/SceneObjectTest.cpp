/*
 * Checks the order in which components hear of their lifecycle, how rectangles follow their
 * anchors, and how scene loads replace, join or wait. Probe appends a word to the app's Journal in
 * each hook it overrides, and Heard hands the words over and empties the journal. Each expected
 * string therefore covers just what happened since the last call of Heard.
 */
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

struct Journal {
    std::string text;
};

struct Probe : Component {
    static void Note(std::string_view hook) { AppState<Journal>().text += fmt::format("{} ", hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override {
        // The word is written before the action runs, so whatever the action sets off is heard
        // after "frame".
        Note("frame");
        CallOnce(inFrame);
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnAppPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }

    Action inFrame;
    // No members are described, so inFrame is not part of what Boost.Describe reports and is set
    // from code.
    BOOST_DESCRIBE_CLASS(Probe, (Component), (), (), ())
};

struct SceneObjectTest : EngineTest {
    // Registration has to come before a test's JSON names "Probe".
    SceneObjectTest() { Register<Probe>(); }
    static std::string Heard() { return std::exchange(AppState<Journal>().text, ""); }
};

TEST_F(SceneObjectTest, HooksRunInTheirOrder) {
    SceneObject& parent = Make(R"({"active": false, "children": [{"Probe": {}}]})");
    Frames(1);
    // Under an inactive parent the component is created, but enabling and starting wait until the
    // tree becomes active.
    EXPECT_EQ(Heard(), "create ");

    parent.SetActive(true);
    Frames(1);
    EXPECT_EQ(Heard(), "enable start fixed frame late ");

    parent.SetActive(false);
    Frames(1);
    parent.SetActive(true);
    Time::SetScale(0);
    Frames(1);
    // Starting happens once, so the second activation brings only "enable". With time scaled to 0
    // the fixed step stays away while the frame hooks still run.
    EXPECT_EQ(Heard(), "disable enable frame late ");

    app->SetInBackground(true);
    // Repeating the state the app is already in adds no words.
    app->SetInBackground(true);
    app->SetInBackground(false);
    app->Quit();
    parent.Destroy();
    EXPECT_EQ(Heard(), "blur pause focus resume quit disable destroy ");
}

TEST_F(SceneObjectTest, AHookMayDestroyItsOwnTreeInMidPass) {
    SceneObject& parent = Make(R"({"children": [{"Probe": {}}, {"Probe": {}}]})");
    const Ref<Probe> second = parent.Child(1).Get<Probe>();
    parent.Child(0).Get<Probe>()->inFrame = [&] {
        parent.Destroy();
        // References are empty as soon as Destroy returns, even though the frame pass is still
        // under way.
        EXPECT_FALSE(second);
    };
    Heard();
    Frames(3);
    // Heard dropped "create" and "enable" above. The second probe gets no "frame", because the
    // first destroys it earlier in the same pass, and both are disabled before either is
    // destroyed.
    EXPECT_EQ(Heard(), "start start frame disable disable destroy destroy ");
}

TEST_F(SceneObjectTest, RectanglesFollowTheirAnchors) {
    SceneObject& panel = Make(R"({"size": [200, 100], "scale": 2, "children": [
        {"anchor": "fill", "size": [-20, -20], "children": [
            {"name": "corner", "anchor": "topRight", "pivot": [1, 1], "position": [-5, 0], "size": [10, 10]}]}]})");
    SceneObject& corner = *panel.Find("corner");
    // The filling child is 180 by 80. The corner's right edge is at 90 - 5 = 85 and its top at 40,
    // and the scale of 2 makes these 170 and 80, with a size of 20. Widening the panel to 400
    // moves the right edge to (190 - 5) * 2 = 370.
    EXPECT_EQ(corner.WorldRect(), (Rect{{150, 60}, {170, 80}}));

    panel.SetSize({400, 100});
    EXPECT_EQ(corner.WorldRect(), (Rect{{350, 60}, {370, 80}}));

    // Passing true keeps the place in the world, even under a parent that mirrors x and scales by
    // 4.
    corner.SetParent(&Make(R"({"position": [7, 7], "scale": [-4, 4]})"), true);
    EXPECT_EQ(corner.WorldRect(), (Rect{{350, 60}, {370, 80}}));
}

TEST_F(SceneObjectTest, LoadsReplaceOrJoinScenesAndSpareKeptObjects) {
    for (const char* name : {"A", "B", "C"}) {
        content.Write(fmt::format("scenes/{}.json", name), fmt::format(R"({{"objects": [{{"tag": "{}"}}]}})", name));
    }
    Scenes::Load("A");
    Scenes::Load("B", LoadMode::Additive);
    Frames(2);
    Scenes::Keep(*Scenes::FindTagged("B"));

    const SceneLoad held = Scenes::Load("C");
    // A held load lets frames pass without touching the loaded scenes; once released it needs one
    // frame.
    held.SetHeld(true);
    Frames(5);
    EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("A", "B"));

    held.SetHeld(false);
    Frames(1);
    EXPECT_THAT(Scenes::LoadedNames(), testing::ElementsAre("C"));
    EXPECT_FALSE(Scenes::FindTagged("A"));
    // The kept object outlives its scene, which is no longer among the loaded names.
    EXPECT_TRUE(Scenes::FindTagged("B"));
}

}  // namespace
}  // namespace velmora
