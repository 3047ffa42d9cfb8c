#pragma once

#include <string_view>

#include "game_support/GameTest.h"
#include "level/TutorialLink.h"

namespace velmora {

class TutorialManager;
class UI_TutorialPopUp;

/// The running game with tutorials of the test's own in place of the current hotel's.
class TutorialTest : public GameTest {
public:
    /// Replaces the current hotel's tutorials with these, written as in a hotel's tutorial file.
    void SetTutorials(std::string_view json);
    /// Asks for the tutorial of this place, and runs the frame in which its first action starts.
    void Request(TutPositionShow place = TutPositionShow::INGAME);
    void Frames(int count = 1);

    TutorialManager& Manager() const;
    /// Fails the test when the overlay has not been made.
    UI_TutorialPopUp& Overlay() const;
    /// The id of the running tutorial, or -1.
    int Running() const;
    int StepIndex() const;
};

}  // namespace velmora
