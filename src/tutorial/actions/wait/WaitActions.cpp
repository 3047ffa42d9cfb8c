#include <array>

#include "tutorial/actions/ActionType.h"
#include "tutorial/actions/wait/WaitTutorialActions.h"

namespace velmora {
namespace {

constexpr std::array kTypes{
    ActionType<TutorialActionWaitForTutCanvasClick>("TutorialActionWaitForTutCanvasClick"),
    ActionType<TutorialActionWaitForSeconds>("TutorialActionWaitForSeconds"),
};

}  // namespace

std::span<const TutorialActionType> WaitActions() {
    return kTypes;
}

}  // namespace velmora
