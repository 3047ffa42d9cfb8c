/*
 * Shows speech bubbles over the hotel and checks where they stand, what they say and when they go.
 * Points pass through two views: a bubble is aimed at a place in the hotel's world, but is drawn
 * in the interface, so the tests compare the two in screen pixels. The constructor first brings
 * the game to gameplay, then fetches the bubbles and adds a canvas of its own for reward cells.
 */
#include "engine/camera/CameraController.h"
#include "engine/camera/View.h"
#include "engine/input/Raycaster.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "game_support/GameTest.h"
#include "shell/language/LanguageManager.h"
#include "ui/bubbles/UI_Description.h"

namespace velmora {
namespace {

using enum UI_Description::IndexTalkStaff;
using Set = UI_Description::ContentDefault;

constexpr std::string_view kLong = "A line that is long enough to need the bubble's whole width, and then some more.";

class SpeechBubbleTest : public GameTest {
public:
    SpeechBubbleTest() {
        Drive(
            "until targets objButtonStart\ntap objButtonStart\nuntil scene GamePlay\nuntil loading false\ntutorials "
            "done");
        bubbles = UI_Description::Instance();
        screen = &SceneObject::Create("screen");
        screen->Add<Canvas>().sortOrder = 300;
        screen->Add<Raycaster>();
        // The two views differ, and the camera stays where it is put.
        Camera::Main()->Object().Get<CameraController>()->SetEnabled(false);
        Camera::Main()->Object().SetWorldPosition({3, 2});
    }

    SceneObject& Part(std::string path) { return *Ref(bubbles->Object().Find(path)); }
    std::string Said(std::string bubble) { return Part(bubble + "/txtContent").Get<Text>()->GetText(); }
    // Gives the tip in screen pixels. The bubble is part of the interface, so that view converts
    // it, although the point it marks belongs to the hotel.
    Vec2 Tip(std::string bubble) {
        return View::Interface().WorldToScreen(Part(bubble + "/contentTalk").WorldPosition());
    }
    // ShowContent takes a point in the hotel, so a test that thinks in pixels converts it through
    // the world view first.
    static Vec2 InHotel(Vec2 screenPoint) { return View::World().ScreenToWorld(screenPoint); }

    SceneObject& AddReward(std::string name, Vec2 position, RewardType type) {
        SceneObject& cell = SceneObject::Create(std::move(name), screen);
        cell.SetLocalPosition(position);
        cell.SetSize({60, 60});
        cell.Add<Button>().onClick.Add(&cell, [this, &cell, type] { bubbles->ShowContent(type, cell, 4, true); });
        return cell;
    }

    Ref<UI_Description> bubbles;
    Ref<SceneObject> screen;
};

TEST_F(SpeechBubbleTest, LeansInwardsAndHangsInTheUpperHalf) {
    struct Case {
        Vec2 point, lean;
    };
    // With the centre at (640, 360), the point (1000, 200) is to the right and above, so the body
    // must lie to the left and below: (-1, -1). Screen y runs down, while interface y runs up.
    for (const auto& [point, lean] : {Case{{1000, 200}, {-1, -1}}, {{200, 500}, {1, 1}}, {{640, 400}, {0, 1}}}) {
        bubbles->ShowContent(kLong, InHotel(point), 4, true);
        session.Wait(0.5);
        const Vec2 body = Part("generalTalk/transfContentObject").WorldRect().Center();
        // Scaling by 10 and rounding turns an offset below 0.05 into 0, so a body centred over its
        // point passes as 0 despite small errors.
        EXPECT_EQ(glm::sign(glm::round((body - View::Interface().ScreenToWorld(point)) * 10.0f)), lean);
        EXPECT_LT(glm::distance(Tip("generalTalk"), point), 0.5f);
        EXPECT_EQ(Part("generalTalk").Get<CanvasGroup>()->alpha, 1);
    }
}

TEST_F(SpeechBubbleTest, StaysInsideTheWindow) {
    Drive("resize 1024x768");
    const Rect window = bubbles->Object().WorldRect();
    for (const Vec2 point : {Vec2(0, 0), Vec2(1024, 0), Vec2(-300, 768), Vec2(1020, 900)}) {
        bubbles->ShowContent(kLong, InHotel(point), 4, true);
        bubbles->ShowContent(kLong, InHotel(point), 4, true, Supervisor);
        session.Wait(0.2);
        for (const char* part :
             {"generalTalk/transfContentObject", "supervisorTalk/transfContentObject", "generalTalk/tail"}) {
            // The union equals the window only if the part sticks out on no side.
            EXPECT_EQ(window.Union(Part(part).WorldRect()), window) << part << " at " << point.x << ", " << point.y;
        }
    }
}

TEST_F(SpeechBubbleTest, TappingARewardTogglesItsDescription) {
    AddReward("speed", {0, -100}, RewardType::SPEED_BOOSTER);
    AddReward("underTheBubble", {0, -30}, RewardType::DISCO_HELPER);
    AddReward("token", {300, 200}, RewardType::TOKEN_DISCO);

    Drive("tap speed\nwait 0.5");
    EXPECT_EQ(Said("generalTalk"), Localized("talk_speed_1"));
    // The cell at (0, -100) is 100 pixels below the centre (640, 360), which gives (640, 460).
    EXPECT_LT(glm::distance(Tip("generalTalk"), Vec2(640, 460)), 0.5f);
    Drive("tap speed\nwait 0.1");
    EXPECT_FALSE(bubbles->Object().IsActive());
    Drive("tap speed\nwait 0.5");
    EXPECT_TRUE(bubbles->Object().IsActive());
    // The bubble rises from (640, 460) and covers this cell at (640, 390), so the tap has to pass
    // through it.
    Drive("tap underTheBubble\nwait 0.1");
    EXPECT_EQ(Said("generalTalk"), Localized("talk_disco_1"));
    Drive("tap token\nwait 0.1");
    EXPECT_FALSE(bubbles->IsShowingContent());
}

TEST_F(SpeechBubbleTest, AnUnskippableLineFollowsItsSpeakerAndHoldsForTwoSeconds) {
    SceneObject& speaker = SceneObject::Create("speaker");
    bubbles->ShowContent(Set::DESCRIPTION_GREETING, speaker, {0, 1}, 10, false, Supervisor, 2);
    // This second line is ignored while the first is held. The text stays talk_greeting_3, because
    // the index 2 above counts from zero.
    bubbles->ShowContent(Set::DESCRIPTION_WIN, speaker, {0, 1}, 10, false, Supervisor);
    Drive("wait 1.7\ntap 640 5");
    speaker.SetWorldPosition({3, 1});
    session.Frame();
    EXPECT_EQ(Said("supervisorTalk"), Localized("talk_greeting_3"));
    // The speaker at (3, 1) plus the offset (0, 1) gives (3, 2).
    EXPECT_LT(glm::distance(Tip("supervisorTalk"), View::World().WorldToScreen({3, 2})), 0.5f);
    // 1.7 + 0.4 = 2.1 seconds is past the hold but far from the 10 the line was given, so it is
    // the tap that closes it.
    Drive("wait 0.4\ntap 640 5");
    EXPECT_FALSE(bubbles->IsShowingContent());
}

TEST_F(SpeechBubbleTest, ANewLineInheritsNothingAndEachSpeakerHasItsOwnTime) {
    SceneObject& speaker = SceneObject::Create("speaker");
    bubbles->ShowContent(Set::DESCRIPTION_LOSE, speaker, {0, 1}, 10, false, Receptionist);
    session.Frame();
    // Replaces a line that followed an object with one at a fixed point, where the tip must then
    // stay.
    bubbles->ShowContent("Here", InHotel({500, 400}), 2, true, Receptionist);
    bubbles->ShowContent("Brief", InHotel({100, 400}), 1, true);
    // By now the line given 1 second is gone, and the one given 2 is still up.
    session.Wait(1.5);
    EXPECT_LT(glm::distance(Tip("receptionistTalk"), Vec2(500, 400)), 0.5f);
    EXPECT_TRUE(Part("receptionistTalk").IsActive());
    EXPECT_FALSE(Part("generalTalk").IsActive());

    bubbles->DisableAllDescription();
    EXPECT_FALSE(bubbles->Object().IsActive());
}

TEST_F(SpeechBubbleTest, EveryLineIsTranslated) {
    for (const Language language : {Language::French, Language::English}) {
        LanguageManager::Instance()->ChangeLanguage(language);
        session.Wait(0.2);
        // The loop takes DESCRIPTION_LOSE as the last set, so a set placed after it would not be
        // checked.
        for (int set = 0; set <= static_cast<int>(Set::DESCRIPTION_LOSE); ++set) {
            for (const std::string& key : bubbles->GetTalkContent(static_cast<Set>(set)).contents) {
                EXPECT_THAT(Localized(key), testing::Not(testing::AnyOf("", key, LanguageData::ERROR_KEY))) << key;
            }
        }
    }
}

}  // namespace
}  // namespace velmora
