#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialTalk.h"

namespace velmora {

class TutorialManager;
class TutorialStepController;

/// One step of a tutorial: a talk, and the actions that run one after the other while it is up.
class TutorialStep {
public:
    virtual ~TutorialStep() = default;

    virtual void Init(TutorialStepController& controller, TutorialManager& manager);
    /// Runs the current action, and enters the next once it is done.
    virtual void UpdateStep();

    void StartStep();
    bool CheckIfStepDone() const;
    /// Puts this step's talk on the overlay.
    void ShowDataStep() const;
    /// Leaves the running action, as when the tutorial is skipped or replaced.
    void ExitRunningAction();
    /// Stores at once the marks of the actions that directly follow the running one; they find them stored already.
    void StoreMarksAfterCurrent() const;

    /// A language key.
    std::string contentShow;
    AvatarSide avatarSide = AvatarSide::Left;
    AvatarGender avatarGender = AvatarGender::Male;
    PositionTalkPanel positionTalk = PositionTalkPanel::Middle;
    std::vector<std::shared_ptr<TutorialAction>> listAction;

    TutorialStepController* controller = nullptr;
    int indexAction = 0;
    TutorialAction* currentAction = nullptr;

    BOOST_DESCRIBE_CLASS(TutorialStep, (), (contentShow, avatarSide, avatarGender, positionTalk, listAction), (), ())
};

}  // namespace velmora
