/*
 * Lists the highlight family, the classes that point at something in the lobby, on the level's
 * display or in the hotel, so that content can name them. An entry pairs a name with a function
 * that makes the action and, when the content gives parameters, reads them into it. A class that
 * is not entered here cannot be made from content through this family, even though it compiles.
 */
#include <array>

#include "tutorial/actions/ActionType.h"
#include "tutorial/actions/highlight/HighlightLevelActions.h"
#include "tutorial/actions/highlight/HighlightLobbyActions.h"
#include "tutorial/actions/highlight/HighlightLobbyPopupActions.h"
#include "tutorial/actions/highlight/HighlightMapActions.h"

namespace velmora {
namespace {

// The spellings differ from entry to entry (Tutoria, HighLight, Highlight, HightLight) and are
// matched exactly, so evening them out here would leave content with the old spelling unknown. As
// no name occurs twice, the order does not decide which class is found, only the order in which
// the names are listed when one is unknown.
constexpr std::array kTypes{
    // The lobby and its popups
    ActionType<TutoriaActionHighlightHotelButton>("TutoriaActionHighlightHotelButton"),
    ActionType<TutorialActionHighLightCatalog>("TutorialActionHighLightCatalog"),
    ActionType<TutorialActionHighLightCloseButton>("TutorialActionHighLightCloseButton"),
    ActionType<TutorialActionHighLightFirstRewardElement>("TutorialActionHighLightFirstRewardElement"),
    ActionType<TutorialActionHighLightHotelElement>("TutorialActionHighLightHotelElement"),
    ActionType<TutorialActionHighLightMyHotelNextButton>("TutorialActionHighLightMyHotelNextButton"),
    ActionType<TutorialActionHighLightPlayButton>("TutorialActionHighLightPlayButton"),
    ActionType<TutorialActionHighLightSpeedUpButton>("TutorialActionHighLightSpeedUpButton"),
    ActionType<TutorialActionHighLightUpgradeButton>("TutorialActionHighLightUpgradeButton"),
    ActionType<TutorialActionHighlightBooster>("TutorialActionHighlightBooster"),
    ActionType<TutorialActionHighlightPlayButtonAtLevelInfor>("TutorialActionHighlightPlayButtonAtLevelInfor"),
    // The level's display
    ActionType<TutorialActionHighLightBoosterButtonInGame>("TutorialActionHighLightBoosterButtonInGame"),
    ActionType<TutorialActionHighLightCondition>("TutorialActionHighLightCondition"),
    ActionType<TutorialActionHighLightGuestRemain>("TutorialActionHighLightGuestRemain"),
    ActionType<TutorialActionHighLightHandButton>("TutorialActionHighLightHandButton"),
    ActionType<TutorialActionHighLightObjective>("TutorialActionHighLightObjective"),
    // The hotel
    ActionType<TutorialActionHighLightCleanSuppliesArea>("TutorialActionHighLightCleanSuppliesArea"),
    ActionType<TutorialActionHighLightCoffee>("TutorialActionHighLightCoffee"),
    ActionType<TutorialActionHighLightCoordinate>("TutorialActionHighLightCoordinate"),
    ActionType<TutorialActionHighLightManualMachine>("TutorialActionHighLightManualMachine"),
    ActionType<TutorialActionHighLightNoah>("TutorialActionHighLightNoah"),
    ActionType<TutorialActionHighLightRoom>("TutorialActionHighLightRoom"),
    ActionType<TutorialActionHightLightCurrentGuest>("TutorialActionHightLightCurrentGuest"),
    ActionType<TutorialActionHightLightReceipt>("TutorialActionHightLightReceipt"),
};

}  // namespace

// The array has static storage, so the span stays valid after the call.
std::span<const TutorialActionType> HighlightActions() {
    return kTypes;
}

}  // namespace velmora
