/*
 * Sends taps, presses and system events to small interfaces and worlds and checks who hears them.
 * The fixture gathers names in one string, `heard`: buttons add theirs when clicked, and an object
 * that a starting touch picks adds its own. The tests build a layer, touch it and compare the
 * string, which shows both the receiver and the order.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL_events.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/SystemEvents.h"
#include "engine/input/TouchMap.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Toggle.h"
#include "support/EngineTest.h"
#include "support/Touch.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{640, 360};

class InputTest : public EngineTest {
public:
    InputTest() {
        Input::TouchStarted().Add(nullptr, [this](const Pointer& pointer) {
            if (pointer.picked) heard += pointer.picked->name;
        });
    }

    /// A canvas whose buttons note their names in `heard`.
    SceneObject& Layer(std::string_view children, std::string_view canvas = "{}") {
        SceneObject& layer = Make(fmt::format(
            R"({{"name": "layer", "Canvas": {}, "Raycaster": {{}}, "CanvasGroup": {{}}, "children": [{}]}})", canvas,
            children));
        for (Button* button : layer.GetAllBelow<Button>(Search::All))
            button->onClick.Add(nullptr, [this, button] { heard += button->Object().name; });
        return layer;
    }

    std::string TapAt(Vec2 point = kMiddle) {
        heard.clear();
        touch::Tap(point);
        return heard;
    }

    static constexpr std::string_view kButton = R"({"name": "a", "size": 200, "Button": {"pressedOffset": [0, -4]},
                                                    "children": [{"name": "label"}]})";
    std::string heard;
};

TEST_F(InputTest, TheTopmostTouchableThingTakesTheTap) {
    // `above` is drawn over button "a" in the middle of the screen. "b" means that it took the
    // tap, "a" that the tap went through it, and an empty string that it swallowed the tap without
    // a click, as a button does that is not interactable. In the last case the mask covers 15 to
    // 65 pixels right of the middle, so the button of size 500 inside it cannot be hit there.
    const struct {
        const char* above;
        const char* expected;
    } cases[] = {
        {R"({"name": "b", "size": 50, "Button": {}})", "b"},
        {R"({"name": "b", "size": 50, "Button": {}, "active": false})", "a"},
        {R"({"name": "b", "size": 50, "Button": {}, "scale": 0})", "a"},
        {R"({"name": "b", "size": 50, "Button": {"interactable": false}})", ""},
        {R"({"name": "b", "size": 50, "Button": {}, "CanvasGroup": {"interactable": false}})", ""},
        {R"({"name": "b", "size": 50, "Button": {}, "CanvasGroup": {"blocksTouches": false}})", "a"},
        {R"({"name": "b", "size": 50, "Button": {}, "Canvas": {"sortOrder": -1}})", "a"},
        {R"({"name": "b", "size": 50, "Button": {}, "Canvas": {"enabled": false}})", "a"},
        {R"({"name": "b", "size": 50, "Button": {}, "Canvas": {}, "Raycaster": {"enabled": false}})", "a"},
        {R"({"name": "b", "size": 50, "Image": {}})", "a"},
        {R"({"name": "b", "size": 50, "Image": {"touchable": true}})", ""},
        {R"({"name": "b", "Button": {}, "position": [9, 9], "children": [
            {"name": "c", "size": 50, "Image": {"touchable": true}}]})",
         "b"},
        {R"({"name": "m", "size": 50, "position": [40, 0], "Mask": {}, "children": [
            {"name": "b", "size": 500, "Button": {}}]})",
         "a"},
    };
    for (const auto& [above, expected] : cases) {
        SceneObject& layer = Layer(fmt::format("{}, {}", kButton, above));
        EXPECT_EQ(TapAt(), expected) << above;
        layer.Destroy();
    }
}

TEST_F(InputTest, CanvasesAreAskedFromFrontToBackAndThenTheWorld) {
    Screen::Resize({2560, 1600});
    Time::SetScale(0);
    const auto button = [](char name) { return fmt::format(R"({{"name": "{}", "size": 50, "Button": {{}}}})", name); };
    // Listed in the order in which they should take the tap. "a" leads by sort order and "b" by
    // its plane distance, while "d" comes after the screen canvases despite its 9. In the world,
    // priority puts "e" ahead of nearer things, and depth -1 puts "f" before "g".
    const std::array order = {
        &Layer(button('a'), R"({"sortOrder": 2})"),
        &Layer(button('b'), R"({"planeDistance": 5})"),
        &Layer(button('c')),
        &Layer(button('d'), R"({"mode": "World", "sortOrder": 9})"),
        &Make(R"({"name": "e", "depth": 3, "TouchArea": {"priority": 1}})"),
        &Make(R"({"name": "f", "depth": -1, "position": [0.3, 0], "TouchArea": {}})"),
        &Make(R"({"name": "g", "TouchArea": {}})"),
    };
    std::string tapped;
    for (SceneObject* object : order) {
        tapped += TapAt({1280, 800});
        // Takes the receiver out of the way, so that the next tap reaches the one behind it.
        object->SetActive(false);
    }
    EXPECT_EQ(tapped, "abcdefg");
}

TEST_F(InputTest, SwitchesDecideWhatTheWorldHears) {
    Layer(R"({"name": "cover", "size": 50, "Image": {"touchable": true}})");
    Make(R"({"name": "room", "TouchArea": {}})");
    EXPECT_EQ(TapAt(), "");
    // Assigning the whole struct also puts the switches that are not named back to their defaults.
    Input::Switches() = {.uiCompatibility = true};
    EXPECT_EQ(TapAt(), "cover");
    Input::Switches() = {.detectsInterface = false};
    EXPECT_EQ(TapAt(), "room");
    Input::Switches() = {.detectsTouches = false};
    // The cover ends 25 pixels from the middle, so at 40 pixels nothing but the room could have
    // been heard.
    EXPECT_EQ(TapAt(kMiddle + 40.0f), "");
}

TEST_F(InputTest, APressThatIsInterruptedRisesAndDoesNotClick) {
    // Each of these happens between finger down and finger up. Moving the button by 500 takes it
    // from under the finger, as it reaches 100 to each side.
    const std::function<void(SceneObject&)> interruptions[] = {
        [](SceneObject& a) { a.Get<Button>()->SetInteractable(false); },
        [](SceneObject& a) { a.GetAbove<CanvasGroup>()->interactable = false; },
        [](SceneObject& a) { a.GetAbove<Canvas>()->SetEnabled(false); },
        [](SceneObject& a) {
            a.SetAnchoredPosition({500, 0});
        },
        [](SceneObject& a) { a.SetActive(false), a.SetActive(true); },
        [](SceneObject& a) { a.Destroy(); },
        [this](SceneObject&) { app->SetInBackground(true), app->SetInBackground(false); },
    };
    for (const auto& interrupt : interruptions) {
        SCOPED_TRACE(&interrupt - interruptions);
        SceneObject& layer = Layer(kButton);
        // Held as a Ref since one interruption destroys the button and its label with it. The Ref
        // is then empty, and there is no position to check.
        const Ref<SceneObject> label = layer.Find("label");
        touch::Down(kMiddle);
        EXPECT_EQ(label->AnchoredPosition().y, -4);
        interrupt(*layer.Find("a"));
        touch::Up(kMiddle);
        EXPECT_EQ(heard, "");
        EXPECT_TRUE(!label || label->AnchoredPosition().y == 0);
        layer.Destroy();
    }
}

TEST_F(InputTest, AButtonClicksOnceForTwoFingersAndMayDestroyItself) {
    SceneObject& layer = Layer(kButton);
    layer.GetBelow<Button>()->clicked.Add(nullptr, [&] { heard += "!"; });
    // Both fingers land on the button, yet one click is heard, with `clicked` before `onClick`.
    touch::Pinch(kMiddle, 1);
    EXPECT_EQ(heard, "!a");

    // Added after the handler that notes the name, so "a" is heard before the layer goes.
    layer.GetBelow<Button>()->onClick.Add(nullptr, [&] { layer.Destroy(); });
    EXPECT_EQ(TapAt(), "!a");
}

TEST_F(InputTest, TargetsAreWhatATapReallyReaches) {
    Layer(R"({"name": "hidden", "size": 40, "Button": {}}, {"name": "a", "size": 200, "Button": {}},
             {"name": "cover", "size": 150, "Image": {"touchable": true}},
             {"name": "offScreen", "size": 40, "position": [900, 0], "Button": {}})");
    Make(R"({"name": "room", "position": [3, 0], "TouchArea": {}})");
    std::vector<std::string> tapped;
    // The cover hides the middle 150 of "a", so the point given for it has to lie in the rim that
    // is left. "hidden" is wholly covered, and "offScreen" begins 880 pixels from the middle of a
    // screen that ends at 640.
    for (const TapTarget& target : TouchMap().Targets()) tapped.push_back(TapAt(target.point));
    EXPECT_THAT(tapped, ElementsAre("a", "room"));
}

TEST_F(InputTest, AGroupKeepsOneToggleOn) {
    SceneObject& layer = Layer(R"({"name": "g", "ToggleGroup": {}, "children": [
        {"name": "a", "size": 50, "Toggle": {"group": "g", "isOn": true}},
        {"name": "b", "size": 50, "position": [99, 0], "Toggle": {"group": "g"}, "children": [{"name": "checkmark"}]}]})");
    for (Toggle* toggle : layer.GetAllBelow<Toggle>())
        toggle->onValueChanged.Add(nullptr, [=, this](bool on) { heard += toggle->Object().name + (on ? "+" : "-"); });
    EXPECT_FALSE(layer.Find("checkmark")->IsActive());
    // The old toggle reports off before the new one reports on. Tapping the one that is on changes
    // nothing, since the group would be left with none.
    EXPECT_EQ(TapAt(touch::PointOf(*layer.Find("b"))), "a-b+");
    EXPECT_EQ(TapAt(touch::PointOf(*layer.Find("b"))), "");
    EXPECT_TRUE(layer.Find("checkmark")->IsActive());
}

TEST_F(InputTest, SystemEventsBecomeOneTapTheBackKeyAndTheBackground) {
    Layer(kButton);
    SystemEvents events;
    const auto click = [&](Uint32 mouse) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            events.Translate({.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = 640, .y = 360}});
    };
    click(0);
    // SDL can also make mouse events out of touches and marks them with this id. Counting them
    // would turn one tap into two, so of the three presses here two are heard.
    click(SDL_TOUCH_MOUSEID);
    // Finger positions are fractions of the window, so 0.5 is its middle.
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP})
        events.Translate({.tfinger = {.type = type, .touchId = 7, .x = 0.5f, .y = 0.5f}});
    events.Translate({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    Frames(1);
    EXPECT_EQ(heard, "aa");
    EXPECT_TRUE(Input::BackPressed());
    Frames(1);
    EXPECT_FALSE(Input::BackPressed());

    touch::Down(kMiddle);
    events.Translate({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_TRUE(app->IsInBackground());
    EXPECT_THAT(Input::Pointers(), IsEmpty());
    events.Translate({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    EXPECT_FALSE(app->IsInBackground());
}

}  // namespace
}  // namespace velmora
