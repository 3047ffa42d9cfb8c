/*
 * Opens the settings screen in a running game, taps its switches and reads back what they show,
 * before and after a restart. Music and effects are read from their objOn object, reminders from
 * the sprite of their button.
 */
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "game_support/GameTest.h"

namespace velmora {
namespace {

class SettingsTest : public GameTest {
public:
    void Open() {
        Drive(
            "until targets objButtonStart\n tap objButtonStart\n until scene GamePlay\n until loading false\n "
            "tutorials done");
        Drive("open SETTING");
    }

    /// Music, effects and reminders, as the screen shows them.
    static std::array<bool, 3> Switches() {
        const SceneObject& root = Scenes::Root();
        return {root.Find("btnMusic/objOn")->IsActive(), root.Find("btnSound/objOn")->IsActive(),
                root.Find("btnNotify")->Get<Image>()->sprite == Sprite::Find("kit/toggle/on")};
    }
};

TEST_F(SettingsTest, EachSwitchShowsItsOwnStateAlsoAfterARestart) {
    Open();
    EXPECT_THAT(Switches(), testing::ElementsAre(true, true, true));
    // Effects stay on, so a switch that showed another's state would be noticed.
    Drive("tap btnMusic\n tap btnNotify\n restart");
    Open();
    EXPECT_THAT(Switches(), testing::ElementsAre(false, true, false));
    // Tapping all three turns each one over, from off, on, off to on, off, on.
    Drive("tap btnMusic\n tap btnSound\n tap btnNotify");
    EXPECT_THAT(Switches(), testing::ElementsAre(true, false, true));
}

}  // namespace
}  // namespace velmora
