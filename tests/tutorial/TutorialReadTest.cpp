/*
 * Checks which values the JSON reader leaves in tutorial, step and action fields that the content
 * does not mention. One constant document is parsed once, and the test walks down from the hotel
 * to its single tutorial, to that tutorial's single step and on to the nine actions, picking each
 * by position. The names in the document and the indexes in the test therefore have to change
 * together.
 */
#include "engine/assets/Read.h"
#include "tutorial/TutorialStepController.h"
#include "tutorial/actions/force/ForceLevelActions.h"
#include "tutorial/actions/highlight/HighlightLevelActions.h"
#include "tutorial/actions/highlight/HighlightMapActions.h"
#include "tutorial/actions/set/SetGameActions.h"
#include "tutorial/actions/wait/WaitScreenActions.h"
#include "tutorial/actions/wait/WaitTutorialActions.h"

namespace velmora {
namespace {

/// A tutorial that leaves out every field it may, with the actions whose parameters have a value of their own.
constexpr std::string_view kBare = R"({"listTutorialController": [{"listStep": [{"listAction": [
  "TutorialActionHighLightRoom", "TutorialActionHighLightCoordinate", "TutorialActionHighLightHandButton",
  "TutorialActionHightLightReceipt", "TutorialActionWaitForSeconds", "TutorialActionWaitForPopUpClose",
  "TutorialActionSetTimeScale", "TutorialActionForceSpawnGuest", "TutorialActionEnableGuestInRoom"]}]}]})";

template <class T>
const T& Action(const TutorialStep& step, std::size_t index) {
    // The step holds its actions through a base class, so the cast finds the real class at run
    // time. A class that does not match gives null, which the throw below turns into a failed test
    // instead of a crash; an index past the end throws from at().
    const auto* action = dynamic_cast<const T*>(step.listAction.at(index).get());
    if (!action) throw std::runtime_error("the action is not of the class expected");
    return *action;
}

// The content counts on what a field left out means: a change here changes how the tutorials play.
TEST(TutorialReadTest, AFieldLeftOutTakesItsPlainValueButForTheFewWithTheirOwn) {
    // Has to outlive the checks: tutorial, step and the actions below are references into it.
    const auto hotel = ParseJson<TutHotelResource>("tutorials", kBare);
    const TutorialStepController& tutorial = hotel.listTutorialController.at(0);
    EXPECT_EQ(tutorial.id, 0);
    EXPECT_EQ(tutorial.showTutAt, TutPositionShow::INGAME);
    EXPECT_EQ(tutorial.levelShow, 0);
    EXPECT_FALSE(tutorial.isThisTutOnlyShowOnce);
    EXPECT_FALSE(tutorial.isLogToFirebase);

    const TutorialStep& step = tutorial.listStep.at(0);
    EXPECT_EQ(step.contentShow, "");
    EXPECT_EQ(step.avatarSide, AvatarSide::Left);
    EXPECT_EQ(step.avatarGender, AvatarGender::Male);
    EXPECT_EQ(step.positionTalk, PositionTalkPanel::Middle);

    const auto& room = Action<TutorialActionHighLightRoom>(step, 0);
    EXPECT_FALSE(room.isMustClick);
    EXPECT_EQ(room.sizeHighLight, HighLighSize::NormalSize);
    EXPECT_EQ(room.indexRoom, 0);
    EXPECT_TRUE(Action<TutorialActionHighLightCoordinate>(step, 1).isTreatAsTouch);
    EXPECT_TRUE(Action<TutorialActionHighLightHandButton>(step, 2).isRightHand);
    const auto& desk = Action<TutorialActionHightLightReceipt>(step, 3);
    EXPECT_EQ(desk.CheckingLocationType, MapController::CheckingLocation::CheckIn);
    EXPECT_EQ(desk.offset, Vec2(-0.95f, 0));
    EXPECT_EQ(Action<TutorialActionWaitForSeconds>(step, 4).timeWait, 0);
    EXPECT_EQ(Action<TutorialActionWaitForPopUpClose>(step, 5).canvasToWait, UICanvasKey::CANVAS_MAIN_MENU);
    EXPECT_EQ(Action<TutorialActionSetTimeScale>(step, 6).timeScaleValue, 1);
    const auto& spawn = Action<TutorialActionForceSpawnGuest>(step, 7);
    EXPECT_FALSE(spawn.isWearFloral);
    // -1 here, unlike indexRoom above, whose left-out value is the plain 0.
    EXPECT_EQ(spawn.defaultRoomId, -1);
    EXPECT_TRUE(Action<TutorialActionEnableGuestInRoom>(step, 8).isOrderItem);
}

}  // namespace
}  // namespace velmora
