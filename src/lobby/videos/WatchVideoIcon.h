#pragma once

#include "engine/widgets/Button.h"

namespace velmora {

class Image;
class Skeleton;

/// The lobby's video button: the video streak while there are videos left today, else a word that there are more
/// tomorrow. It shows from the fourteenth level of the first hotel on.
class WatchVideoIcon : public Component {
public:
    void Init();
    void Refresh();
    void OnClickButton();

private:
    Ref<Button> btnWatchVideo;
    Color clrNormal, clrDisabled;
    OptionalRef<Image> imgFace;
    Ref<Skeleton> animButton;
    std::string anim = "idle";
    bool isAllowShowAds = false;

    BOOST_DESCRIBE_CLASS(WatchVideoIcon, (Component), (), (),
                         (btnWatchVideo, clrNormal, clrDisabled, imgFace, animButton, anim))
};

}  // namespace velmora
