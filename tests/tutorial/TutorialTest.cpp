/*
 * Implements the helpers that tutorial tests share: swapping the current hotel's tutorials,
 * requesting one, running frames and reading how far it has got. Those that touch the tutorials go
 * through Manager(), which throws when there is no tutorial manager, so a test fails with a
 * message instead of on a null pointer. A test sets its tutorials first and then requests one.
 */
#include "tutorial/TutorialTest.h"

#include "data/UserDataManager.h"
#include "engine/assets/Read.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {

void TutorialTest::SetTutorials(std::string_view json) {
    TutorialManager& manager = Manager();
    // The running tutorial lives in the list about to be replaced.
    if (manager.IsHavingTut()) throw std::runtime_error("a tutorial runs: replace the tutorials before it starts");
    // at() throws for a hotel without an entry instead of adding one, and a parse error leaves the
    // old list in place.
    manager.listTutorialResources.at(UserDataManager::GetCurrentLocation()) =
        ParseJson<TutHotelResource>("the test's tutorials", json);
}

void TutorialTest::Request(TutPositionShow place) {
    Manager().RequestTut(place);
    Frames();
}

void TutorialTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) session.Frame();
}

TutorialManager& TutorialTest::Manager() const {
    const auto manager = TutorialManager::Instance();
    if (!manager) throw std::runtime_error("the game scene has no tutorial manager");
    return *manager;
}

UI_TutorialPopUp& TutorialTest::Overlay() const {
    UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance();
    if (!overlay) throw std::runtime_error("the tutorial overlay has not been made");
    return *overlay;
}

int TutorialTest::Running() const {
    const TutorialStepController* tutorial = Manager().currentTutorial;
    return tutorial ? tutorial->id : -1;
}

int TutorialTest::StepIndex() const {
    const TutorialStepController* tutorial = Manager().currentTutorial;
    return tutorial ? tutorial->indexCurrentStep : -1;
}

}  // namespace velmora
