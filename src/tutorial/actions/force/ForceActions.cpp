/*
 * Lists the force family, whose classes act on the level or the lobby by themselves, so that
 * content can name them.
 */
#include <array>

#include "tutorial/actions/ActionType.h"
#include "tutorial/actions/force/ForceLevelActions.h"
#include "tutorial/actions/force/ForceLobbyActions.h"

namespace velmora {
namespace {

// The text is compared exactly with the name in the content, so changing it breaks the content
// that uses it.
constexpr std::array kTypes{
    ActionType<TutorialActionAutoClickPlay>("TutorialActionAutoClickPlay"),
    ActionType<TutorialActionForceGoToGamePlayFromLobby>("TutorialActionForceGoToGamePlayFromLobby"),
    ActionType<TutorialActionForceSpawnGuest>("TutorialActionForceSpawnGuest"),
    ActionType<TutorialActionForceSpawnSpecialGuest>("TutorialActionForceSpawnSpecialGuest"),
    ActionType<TutorialActionEnableGuestInRoom>("TutorialActionEnableGuestInRoom"),
    ActionType<TutorialActionStartAngryOrder>("TutorialActionStartAngryOrder"),
    ActionType<TutorialActionSupPickCleanSup>("TutorialActionSupPickCleanSup"),
};

}  // namespace

// The span refers to a static array, so callers may keep it.
std::span<const TutorialActionType> ForceActions() {
    return kTypes;
}

}  // namespace velmora
