#pragma once

#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// Has one of the staff say something a while after the player zooms into the hotel, once between two levels.
class StaffTalkContentListener : public SingletonMonoBehavior<StaffTalkContentListener> {
public:
    void Init();
    void OnAGameEnd() { isShowing = false; }
    void OnZoomValueChange(float currentValue);

private:
    void OnStart() override;
    void OnFrame() override;

    /// The camera size below which the view counts as zoomed in.
    float minValue = 0;
    bool isShowing = false;
    float counter = 0;

    BOOST_DESCRIBE_CLASS(StaffTalkContentListener, (SingletonMonoBehavior<StaffTalkContentListener>), (), (), ())
};

}  // namespace velmora
