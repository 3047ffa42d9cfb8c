#include <array>

#include "tutorial/actions/ActionType.h"
#include "tutorial/actions/set/SetTalkActions.h"

namespace velmora {
namespace {

constexpr std::array kTypes{
    ActionType<TutorialActionShowDataStep>("TutorialActionShowDataStep"),
    ActionType<TutorialActionShowBlankPanel>("TutorialActionShowBlankPanel"),
    ActionType<TutorialActionMarkCheckPointTutFromHere>("TutorialActionMarkCheckPointTutFromHere"),
};

}  // namespace

std::span<const TutorialActionType> SetActions() {
    return kTypes;
}

}  // namespace velmora
