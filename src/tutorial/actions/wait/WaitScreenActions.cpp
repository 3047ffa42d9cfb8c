/*
 * Holds the tutorial until something happens on a screen: an animation ends, a tree is shown, a
 * button is tapped or a layer closes. Most of the waits add a handler on entry and remove it on
 * exit, while the wait for a closing layer wraps the layer's own callback instead. Screens are
 * looked up on entry, so they must be open by then. Where a closed screen means there is nothing
 * to wait for, the action is done at once; where the tutorial can't go on without it, Missing
 * leads to an abort.
 */
#include "tutorial/actions/wait/WaitScreenActions.h"

#include "lobby/UI_Lobby.h"
#include "lobby/rewards/PopupReceiveReward.h"
#include "lobby/season/UI_HotSeasonIntroNTree.h"
#include "screens/upgrades/GlobalFunction.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

// Null both when there is no canvas controller and when no such layer is open.
template <class T>
T* OpenLayer() {
    const auto layers = UICanvasController::Instance();
    return layers ? layers->GetLayer<T>() : nullptr;
}

}  // namespace

void TutorialActionWaitForAnimUpgradeDone::OnEnterAction() {
    TutorialAction::OnEnterAction();
    // The event belongs to no screen, so nothing has to be looked up and nothing can be missing.
    GlobalFunction::OnTweenMaterialDone().Add(this, &TutorialActionWaitForAnimUpgradeDone::Revealed);
}

void TutorialActionWaitForAnimUpgradeDone::OnExitAction() {
    TutorialAction::OnExitAction();
    GlobalFunction::OnTweenMaterialDone().Remove(this, &TutorialActionWaitForAnimUpgradeDone::Revealed);
}

void TutorialActionWaitForHotSeasonTreeShow::OnEnterAction() {
    TutorialAction::OnEnterAction();
    screen = OpenLayer<UI_HotSeasonIntroNTree>();
    // No screen means no tree will be shown, so the wait ends at once instead of holding the
    // tutorial for good.
    if (!screen) {
        isDoneAction = true;
        return;
    }
    screen->onShowTree.Add(this, &TutorialActionWaitForHotSeasonTreeShow::Shown);
}

void TutorialActionWaitForHotSeasonTreeShow::OnExitAction() {
    TutorialAction::OnExitAction();
    if (screen) screen->onShowTree.Remove(this, &TutorialActionWaitForHotSeasonTreeShow::Shown);
}

void TutorialActionWaitForLobbyPlayButtonClick::OnEnterAction() {
    TutorialWaitAction::OnEnterAction();
    lobby = OpenLayer<UI_Lobby>();
    // Unlike the season's screen, the lobby is required: without its button the tap could not
    // come.
    if (!lobby) return Missing("the lobby is not open");
    lobby->onClickPlaybutton.Add(this, &TutorialActionWaitForLobbyPlayButtonClick::Tapped);
}

void TutorialActionWaitForLobbyPlayButtonClick::OnExitAction() {
    TutorialWaitAction::OnExitAction();
    if (lobby) lobby->onClickPlaybutton.Remove(this, &TutorialActionWaitForLobbyPlayButtonClick::Tapped);
}

void TutorialActionWaitForOpenBoxDone::OnEnterAction() {
    TutorialWaitAction::OnEnterAction();
    popup = OpenLayer<PopupReceiveReward>();
    if (!popup) return Missing("the chest's reward popup is not open");
    popup->On_ClickButtonOpenDone.Add(this, &TutorialActionWaitForOpenBoxDone::Opened);
}

void TutorialActionWaitForOpenBoxDone::OnExitAction() {
    TutorialWaitAction::OnExitAction();
    if (popup) popup->On_ClickButtonOpenDone.Remove(this, &TutorialActionWaitForOpenBoxDone::Opened);
}

void TutorialActionWaitForPopUpClose::OnEnterAction() {
    TutorialAction::OnEnterAction();
    const auto layers = UICanvasController::Instance();
    AbsUICanvas* layer = layers ? layers->GetLayer(canvasToWait) : nullptr;
    // A layer that is not open counts as closed already.
    if (!layer) {
        isDoneAction = true;
        return;
    }
    // The layer has a single close callback, so the old one is moved into the new one and kept.
    // The new one stays on the layer after the action is left, which is why it must check whether
    // it still matters.
    layer->OnClosePanel = [own = std::move(layer->OnClosePanel), closed = WhileAlive(this, [this, entry = ++entries] {
                                                                     // Each entry takes the next number, and a close
                                                                     // counts only for the latest. Entered twice, the
                                                                     // action has entries at 2: the first callback holds
                                                                     // 1 and does nothing, the second holds 2 and ends
                                                                     // the wait, provided the action has started.
                                                                     if (isStartAction && entry == entries)
                                                                         isDoneAction = true;
                                                                 })] {
        // The layer's own callback may be empty, hence the test; it runs before the wait is marked
        // as done.
        if (own) own();
        closed();
    };
}

}  // namespace velmora
