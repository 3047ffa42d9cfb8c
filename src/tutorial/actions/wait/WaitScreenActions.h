#pragma once

#include "tutorial/actions/wait/TutorialWaitAction.h"
#include "ui/layers/UICanvasKey.h"

namespace velmora {

class PopupReceiveReward;
class UI_HotSeasonIntroNTree;
class UI_Lobby;

/// Waits until a new item has been shown off in the hotel after its upgrade.
class TutorialActionWaitForAnimUpgradeDone : public TutorialAction {
public:
    void OnEnterAction() override;
    void OnExitAction() override;

private:
    void Revealed() { isDoneAction = true; }

    BOOST_DESCRIBE_CLASS(TutorialActionWaitForAnimUpgradeDone, (TutorialAction), (), (), ())
};

/// Waits until the seasonal screen shows its tree; over at once when that screen is not open.
class TutorialActionWaitForHotSeasonTreeShow : public TutorialAction {
public:
    void OnEnterAction() override;
    void OnExitAction() override;

private:
    void Shown() { isDoneAction = true; }

    Ref<UI_HotSeasonIntroNTree> screen;

    BOOST_DESCRIBE_CLASS(TutorialActionWaitForHotSeasonTreeShow, (TutorialAction), (), (), ())
};

/// Waits until the player taps play in the lobby.
class TutorialActionWaitForLobbyPlayButtonClick : public TutorialWaitAction {
public:
    void OnEnterAction() override;
    void OnExitAction() override;

private:
    void Tapped() { isDoneAction = true; }

    Ref<UI_Lobby> lobby;

    BOOST_DESCRIBE_CLASS(TutorialActionWaitForLobbyPlayButtonClick, (TutorialWaitAction), (), (), ())
};

/// Waits until the open chest has laid out its rewards.
class TutorialActionWaitForOpenBoxDone : public TutorialWaitAction {
public:
    void OnEnterAction() override;
    void OnExitAction() override;

private:
    void Opened() { isDoneAction = true; }

    Ref<PopupReceiveReward> popup;

    BOOST_DESCRIBE_CLASS(TutorialActionWaitForOpenBoxDone, (TutorialWaitAction), (), (), ())
};

/// Waits until the open screen of that key has closed; over at once when none is open. Whatever the screen itself
/// does on closing still runs, first.
class TutorialActionWaitForPopUpClose : public TutorialAction {
public:
    void OnEnterAction() override;

    UICanvasKey canvasToWait = UICanvasKey::CANVAS_MAIN_MENU;

private:
    /// Tells a closing that this entry waits for from one of an earlier entry.
    int entries = 0;

    BOOST_DESCRIBE_CLASS(TutorialActionWaitForPopUpClose, (TutorialAction), (canvasToWait), (), ())
};

}  // namespace velmora
