#pragma once

#include <vector>

#include "level/TutorialLink.h"
#include "tutorial/TutorialStep.h"

namespace velmora {

/// One tutorial: where and when it starts, and its steps. Its run state lives beside its content and is reset at
/// every start, so that a tutorial played twice in one run starts clean.
class TutorialStepController {
public:
    virtual ~TutorialStepController() = default;

    virtual void Init(TutorialManager& manager);
    /// A frame of the running tutorial: its step, then the next step once this one is done.
    virtual void UpdateActionController();

    /// Starts at the stored checkpoint.
    void StartStepController();
    /// A later start of this tutorial begins with the step after this one.
    void CheckPointCurrentStep() const;
    void ShowDataTalkOfCurrentStep() const;

    int id = 0;
    TutPositionShow showTutAt = TutPositionShow::INGAME;
    int levelShow = 0;
    bool isThisTutOnlyShowOnce = false;
    bool isLogToFirebase = false;
    std::vector<TutorialStep> listStep;

    int indexCurrentStep = 0;
    TutorialStep* currentStep = nullptr;
    TutorialManager* manager = nullptr;
    bool IsDoneTut = false;
    bool isStarted = false;

    BOOST_DESCRIBE_CLASS(TutorialStepController, (),
                         (id, showTutAt, levelShow, isThisTutOnlyShowOnce, isLogToFirebase, listStep), (), ())
};

/// The tutorials of one hotel, in the order in which they are tried.
struct TutHotelResource {
    std::vector<TutorialStepController> listTutorialController;
};
BOOST_DESCRIBE_STRUCT(TutHotelResource, (), (listTutorialController))

/// A hotel's tutorials, and each tutorial, may be given by the path of its file; they are read afresh for every
/// manager, since they carry run state.
void ReadValue(const ContentNode& node, TutHotelResource& resource);
void ReadValue(const ContentNode& node, TutorialStepController& tutorial);

}  // namespace velmora
