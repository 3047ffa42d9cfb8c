#pragma once

#include <string>
#include "data/hotel/MissionType.h"
#include "engine/assets/Sprite.h"

namespace velmora {

class Image;

/// A screen's icons for the five missions.
struct MissionIcons {
    /// At the icon's own size.
    void Show(MissionType mission, Image& image) const;

    Sprite coin, checkIn, like, happy, rightKey;
};

/// Keys of the language packs. The value's text takes the target as its argument.
std::string MissionTitleKey(MissionType mission);
std::string MissionValueKey(MissionType mission);

}  // namespace velmora
