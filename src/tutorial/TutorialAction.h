#pragma once

#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"

namespace velmora {

class ContentNode;

/// One thing that a step of a tutorial does: point at something and wait for the tap, wait for an event of the
/// game, change a setting, or make the game do something. Each is content, with its run state kept beside its
/// parameters and reset whenever it is entered.
class TutorialAction : public Tracked {
public:
    virtual void Init() {}
    virtual void OnEnterAction();
    virtual void OnExitAction();
    virtual void RunUpdateAction() {}
    virtual void FirstTimeUpdateAction() {}

    /// Runs the hooks of a frame while the action is entered.
    void UpdateAction();

    /// What the action works on is missing: the error is logged, and the tutorial ends as a skip ends it, so that
    /// the game can be played on.
    static void Abort(std::string_view problem);
    /// The game has answered the player otherwise than the tutorial expects (a screen that it cannot follow came
    /// up): the tutorial ends as a skip ends it and leaves that screen to the player. Not an error.
    static void GiveWay(std::string_view reason);
    /// Stores what the running action pays or takes (`changes`) in one transaction of the save together with the
    /// marks that follow it directly in its step, a checkpoint or the tutorial done: a kill between the two would let
    /// the tutorial come again and pay or buy once more.
    static void StoreWithMarks(const std::function<void()>& changes);

    /// An action that marks how far the tutorial has come stores its mark and answers true; any other answers false.
    virtual bool StoreMark() { return false; }

    bool isDoneAction = false;
    bool firstTimeUpdateAction = false;
    bool isStartAction = false;

    BOOST_DESCRIBE_CLASS(TutorialAction, (), (), (), ())
};

/// `"ClassName"`, or `{"ClassName": {parameters}}`.
void ReadValue(const ContentNode& node, std::shared_ptr<TutorialAction>& action);

}  // namespace velmora
