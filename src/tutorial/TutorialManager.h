#pragma once

#include <string>
#include <vector>

#include "shell/singletons/SingletonMonoBehavior.h"
#include "tutorial/TutorialStepController.h"

namespace velmora {

/// Picks the tutorial that a level or the lobby asks for, runs it a frame at a time, and keeps its checkpoints and
/// done marks in the preference store. It lives in the game scene, with the tutorials of every hotel.
class TutorialManager : public SingletonMonoBehavior<TutorialManager> {
public:
    static constexpr std::string_view KEY_IS_DONE_THIS_TUTORIAL = "KEY_IS_DONE_THIS_TUTORIAL_{0}";
    static constexpr std::string_view KEY_GET_TUTORIAL_CHECKPOINT = "KEY_GET_TUTORIAL_CHECKPOINT_{0}";
    static std::string DoneKey(int id);
    static std::string CheckpointKey(int id);

    /// Off when the remote switch says so; read whenever the game scene is loaded.
    static bool& isEnableTut();

    void RequestTut(TutPositionShow place);
    bool IsHavingTut() const { return currentTutorial != nullptr; }
    bool IsAllowShowThisTut(const TutorialStepController& data) const;
    bool IsThisTutDone(int id) const;
    void SetThisTutDone(int id) const;

    /// The running tutorial has ended.
    void IsDoneCurrentTut();
    /// The overlay's skip button: the tutorial is done, whatever it says of itself.
    void OnSkipTut();
    /// An action could not find what it works on: logged, and ended as a skip ends it.
    void AbortTut(std::string_view problem);
    /// The game went another way than the tutorial leads: ended as a skip ends it, without an error.
    void GiveWayTut(std::string_view reason);
    void MarkThisTutDoneBeforeStepEnd() const;
    void CheckPointCurrentTut() const;
    void ShowDataOfcurrentStep() const;

    std::vector<TutHotelResource> listTutorialResources;
    TutorialStepController* currentTutorial = nullptr;
    TutPositionShow showTutAt = TutPositionShow::INGAME;
    int currentHotel = 0;
    int currentLevel = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    void Start(TutorialStepController& tutorial);
    /// The running action is left, and whatever the tutorial held is let go.
    void LetGo();
    /// Ends the running tutorial early, as done.
    void EndEarly();

    BOOST_DESCRIBE_CLASS(TutorialManager, (SingletonMonoBehavior<TutorialManager>), (listTutorialResources), (), ())
};

}  // namespace velmora
