/*
 * Turns a mission type into its icon and its language keys, each picked by position from a list of
 * five.
 */
#include "screens/hud/MissionLook.h"

#include <array>
#include "engine/widgets/Image.h"

namespace velmora {
namespace {

std::string KeyStem(MissionType mission) {
    // The order must match the values of MissionType and the icon list in Show. Value 1 gives
    // "start_level_earn_key", to which "_title" or "_value" is added; a value past the end throws.
    constexpr std::array kNames{"coin", "key", "like", "happy", "key_right"};
    return std::string("start_level_earn_") + kNames.at(static_cast<size_t>(mission));
}

}  // namespace

void MissionIcons::Show(MissionType mission, Image& image) const {
    image.sprite = std::array{coin, checkIn, like, happy, rightKey}.at(static_cast<size_t>(mission));
    image.SetNativeSize();
}

std::string MissionTitleKey(MissionType mission) {
    return KeyStem(mission) + "_title";
}

std::string MissionValueKey(MissionType mission) {
    return KeyStem(mission) + "_value";
}

}  // namespace velmora
