/*
 * Runs the state machine of the guests on small graphs written in JSON. Each state gets an action
 * that notes its name on entry, so a test compares the list of states entered with the one
 * expected. Decisions are steered by setting flags on the brain, and the brain acts on them as
 * time passes. The last test only parses graphs and checks that faulty ones are refused with a
 * telling message.
 */
#include "engine/core/Time.h"
#include "level/brain/AIBrain.h"
#include "level/brain/BrainStateData.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// Notes each entry of its state.
struct Note : AIAction {
    Note(std::vector<std::string>& notes, std::string name) : notes(notes), name(std::move(name)) {}
    void OneTimeAction(AIBrain& /*brain*/) const override { notes.push_back(name); }

    // A reference, because the action is const when it runs and still has to write into the test's
    // list.
    std::vector<std::string>& notes;
    std::string name;
};

class BrainTest : public EngineTest {
public:
    /// Starts in a state with these transitions, beside the states "One" and "StayRoom".
    void Start(const std::string& transitions) {
        // Parsing refuses a graph without the state "StayRoom", so it is always among them.
        auto graph =
            ParseJson<BrainStateData>("brain", R"({"States": [{"StateName": "Start", "Transitions": [)" + transitions +
                                                   R"(]}, {"StateName": "One"}, {"StateName": "StayRoom"}]})");
        // Has to happen before the graph is moved into its asset below.
        for (AIState& state : graph.States) state.Actions.push_back(std::make_shared<Note>(entered, state.StateName));
        brain.Init(nullptr, Asset(std::move(graph)));
        // Leaves only the entry that the reset makes, whatever Init may have entered.
        entered.clear();
        brain.ResetBrain();
    }

    AIBrain& brain = SceneObject::Create("guest").Add<AIBrain>();
    std::vector<std::string> entered;
};

TEST_F(BrainTest, TriesEveryTransitionOfTheStateInOrder) {
    const std::string yes = R"("AIDecisionCheckReachedTarget")", no = R"("AIDecisionOrderAccepted")";
    const auto when = [](const std::string& decisions, const std::string& rest) {
        return R"({"Decisions": [)" + decisions + "], " + rest + "}";
    };
    const std::string toOne = R"("TrueState": "One")";
    // In the first case the second transition is still tried after the first has left the state,
    // so both targets are entered in turn. Several decisions must all hold unless the type is
    // "OR"; if they do not, the false state is entered when there is one. A transition to the
    // current state does not enter it again, and one without decisions never fires.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {when(yes, toOne) + "," + when(yes, R"("TrueState": "StayRoom")"), {"Start", "One", "StayRoom"}},
        {when(yes + "," + no, toOne + R"(, "FalseState": "StayRoom")"), {"Start", "StayRoom"}},
        {when(no + "," + yes, toOne + R"(, "transitionType": "OR")"), {"Start", "One"}},
        {when(yes, R"("TrueState": "Start")"), {"Start"}},
        {when("", toOne), {"Start"}},
        {when(R"({"AIDecisionIsNotCheckIn": false})", toOne), {"Start"}},
    };
    for (const auto& [transitions, expected] : cases) {
        Start(transitions);
        // Set after Start, because a reset clears what the brain has been told.
        brain.isReachedTarget = true;
        Play(0.2f);
        EXPECT_EQ(entered, expected) << transitions;
    }
}

TEST_F(BrainTest, StandsStillWithTimeAndWhenSwitchedOff) {
    Start(R"({"Decisions": ["AIDecisionDoneStayTime"], "TrueState": "One"})");
    brain.isEndStayInRoomTime = true;
    brain.DeActiveBrain();
    Play(0.2f);
    // Time stops before the brain is switched on again, so the first wait tests the switch and the
    // second the time scale alone.
    Time::SetScale(0);
    brain.ActiveBrain();
    Play(0.2f);
    EXPECT_THAT(entered, ElementsAre("Start"));

    Time::SetScale(1);
    Frames(1);
    EXPECT_THAT(entered, ElementsAre("Start", "One"));

    // If the flag from above outlived the reset, "One" would follow once more.
    brain.ResetBrain();
    Play(0.2f);
    EXPECT_THAT(entered, ElementsAre("Start", "One", "Start"));
}

TEST_F(BrainTest, AMissingStateIsLogged) {
    Start("");
    brain.ActiveBrain("Spa");
    // Switching on with an unknown state keeps the current one, but a transition to an unknown
    // state leaves none. Each logs one error, and running on without a state adds no more.
    EXPECT_EQ(brain.CurrentState()->StateName, "Start");
    brain.TransitionToState("Spa");
    EXPECT_EQ(brain.CurrentState(), nullptr);
    Play(0.2f);
    EXPECT_EQ(TakeErrors(), 2);
}

TEST_F(BrainTest, AFaultyGraphIsRefused) {
    // Pairs of a list of states and a piece of the expected message. All but the first contain
    // "StayRoom", so that its absence is not what gets them refused.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"StateName": "Start"})", "StayRoom"},
        {R"({"StateName": "StayRoom"}, {"StateName": "StayRoom"})", "name of its own"},
        {R"({"StateName": "StayRoom", "Transitions": [{"FalseState": "Spa"}]})", "Spa"},
        {R"({"StateName": "StayRoom", "Actions": ["AIActionDance"]})", "AIActionDance"},
        {R"({"StateName": "StayRoom", "Actions": ["AIActionSetTargetLocation"]})", "needs a parameter"},
        {R"({"StateName": "StayRoom", "Actions": [{"AIActionStartOrder": "Bar"}]})", "Bar"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { ParseJson<BrainStateData>("brain", R"({"States": [)" + faulty.first + "]}"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(faulty.second)));
    }
}

}  // namespace
}  // namespace velmora
