/*
 * Builds the yes-or-no questions that guard the transitions of a behaviour graph. `ReadValue`
 * finds the name in `kDecisions` and makes a `Question`, whose stored test is run against
 * whichever brain is passed to `Decide`. A test either reads one of the brain's flags or works out
 * its answer from the guest, the game data or the level. Tests get the brain as const and leave
 * its flags as they are, so a flag stays up until an action or a reset clears it.
 */
#include "level/brain/AIDecision.h"

#include "data/GameDataManager.h"
#include "level/GamePlayController.h"
#include "level/brain/AIBrain.h"
#include "level/brain/Vocabulary.h"
#include "level/guests/Guest.h"

namespace velmora {
namespace {

class Question : public AIDecision {
public:
    using Test = std::function<bool(const AIBrain&)>;

    explicit Question(Test test) : test(std::move(test)) {}

    bool Decide(const AIBrain& brain) const override { return test(brain); }

private:
    Test test;
};

std::shared_ptr<AIDecision> Asks(Question::Test test) {
    return std::make_shared<Question>(std::move(test));
}

/// `test` is a flag of the brain, or a function of it.
template <auto test>
constexpr Word<AIDecision> Plain(std::string_view name) {
    // `std::function` can also hold a pointer to a data member and reads that member when called,
    // which is why a flag and a function both fit here.
    return {name, [](const ContentNode&) { return Asks(test); }};
}

template <class T, bool (*test)(const AIBrain&, T)>
constexpr Word<AIDecision> With(std::string_view name) {
    const auto make = [](const ContentNode& parameter) {
        // The value is fixed when the graph is read; only the brain differs from one call to the
        // next.
        return Asks([value = Read<T>(parameter)](const AIBrain& brain) { return test(brain, value); });
    };
    return {name, make, true};
}

// The parameter is the answer wanted: with false it holds while `_roomIdCheckIn` is 0, with true
// once a room is held. Without a guest it is false for both.
bool IsCheckedIn(const AIBrain& brain, bool isCheckedIn) {
    return brain.getGuest() && brain.getGuest()->IsBeenCheckIn() == isCheckedIn;
}

bool HasMiniOrder(const AIBrain& brain, bool isHaveOrderInRoom) {
    return brain.getGuest() && brain.getGuest()->_timeLine.isHaveMiniOrder == isHaveOrderInRoom;
}

bool IsUnlocked(const AIBrain&, int productIdOfOrder) {
    return GameDataManager::Instance()->IsItemUnlock(productIdOfOrder);
}

bool HasLevelEnded(const AIBrain&) {
    return GamePlayController::Instance()->gameState == GameState::End;
}

// Names are compared letter for letter with those in the graph, so a graph that uses an entry
// stops finding it if its spelling changes here.
constexpr std::array kDecisions{
    Plain<&AIBrain::isReachedTarget>("AIDecisionCheckReachedTarget"),
    Plain<&AIBrain::isOrderAccepted>("AIDecisionOrderAccepted"),
    Plain<&AIBrain::isOrderCanceled>("AIDecisionOutOfOderTime"),
    Plain<&AIBrain::isHaveOrderInRoom>("AIDecisionIsHaveOrderInRoom"),
    Plain<&AIBrain::isEndStayInRoomTime>("AIDecisionDoneStayTime"),
    With<bool, IsCheckedIn>("AIDecisionIsNotCheckIn"),
    With<bool, HasMiniOrder>("AIDecistionIsHaveOrderBeforeGoRoom"),
    With<int, IsUnlocked>("AIDecisionCheckOrderUnlock"),
    Plain<HasLevelEnded>("AIDecisionWaitForEndGame"),
};

}  // namespace

void ReadValue(const ContentNode& node, std::shared_ptr<AIDecision>& decision) {
    decision = ReadWord<AIDecision>(node, "decision", kDecisions);
}

}  // namespace velmora
