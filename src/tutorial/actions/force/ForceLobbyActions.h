#pragma once

#include "tutorial/actions/TutorialOneShotAction.h"

namespace velmora {

/// Presses the lobby's play button for the player: the level starts, or the pre-level popup opens once boosters are
/// unlocked.
class TutorialActionAutoClickPlay : public TutorialOneShotAction {
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionAutoClickPlay, (TutorialOneShotAction), (), (), ())
};

/// Starts the level from the lobby, past the pre-level popup.
class TutorialActionForceGoToGamePlayFromLobby : public TutorialOneShotAction {
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionForceGoToGamePlayFromLobby, (TutorialOneShotAction), (), (), ())
};

}  // namespace velmora
