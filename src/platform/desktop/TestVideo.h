#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Image;
class Text;

/// What the desktop shows in place of an advertiser's video: a short picture of the game's own, marked as a test, that
/// counts down to its reward. Its close button may be pressed at any time; before the end it forgoes the reward.
class TestVideo : public Component {
public:
    static constexpr const char* kTemplate = "ads/test_video";
    static constexpr float kSeconds = 5;

    bool IsDone() const { return done; }
    bool IsEarned() const { return earned; }

private:
    void OnStart() override;
    Task Run();

    Ref<Text> txtCountdown;
    Ref<Image> imgProgress;
    Ref<SceneObject> objWatching;
    Ref<SceneObject> objEarned;
    Ref<Button> btnClose;
    bool done = false;
    bool earned = false;

    BOOST_DESCRIBE_CLASS(TestVideo, (Component), (), (), (txtCountdown, imgProgress, objWatching, objEarned, btnClose))
};

}  // namespace velmora
