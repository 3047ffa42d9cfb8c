#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace velmora {

/// The title screen: starts the services, and on the start button loads the save and the player's hotel.
class StartScene : public Component {
public:
    static constexpr std::string_view KEY_FIRST_CLICK_PLAY_START_MENU = "KEY_FIRST_CLICK_PLAY_START_MENU";
    static constexpr std::string_view KEY_FIRST_OPEN_APP_TRACKING_ADJUST = "KEY_FIRST_OPEN_APP_TRACKING_ADJUST";

    /// Acts once, however often it is called.
    void LoadGamePlay();
    void EnableButton();
    /// Would have the build keep the Gregorian, Persian, Um al-Qura and Thai Buddhist calendars. Nothing here strips
    /// unused code, and dates are worked out by the calendar library, so there is nothing to keep.
    static void AddCallendars() {}

private:
    void OnStart() override;
    /// Tells of this start, and of the first one ever.
    Task StartAttribution();

    ObjectTemplate livesManager;
    Ref<SceneObject> ddol;
    Ref<SceneObject> objButtonStart;
    bool isStarting = false;

    BOOST_DESCRIBE_CLASS(StartScene, (Component), (), (), (livesManager, ddol, objButtonStart))
};

}  // namespace velmora
