/*
 * Finds states by name and checks a graph against its content, so that a missing or repeated name
 * is reported at the state concerned.
 */
#include "level/brain/BrainStateData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/ContentNode.h"

namespace velmora {

// The pointer leads into `States` and holds only while that vector is unchanged.
const AIState* BrainStateData::Find(std::string_view name) const {
    const auto found = std::ranges::find(States, name, &AIState::StateName);
    return found == States.end() ? nullptr : &*found;
}

void BrainStateData::Check(const ContentNode& at) const {
    if (!Find(kStayRoom)) at.Fail(fmt::format("expected a state named \"{}\"", kStayRoom));
    const std::vector<ContentNode> places = at.At("States").Items();
    for (size_t i = 0; i < States.size(); ++i) {
        const AIState& state = States[i];
        // `Find` gives the first state of a name, so a repeat gets another's address: in A, B, A
        // the third finds the first and fails.
        if (state.StateName.empty() || Find(state.StateName) != &state) places[i].Fail("expected a name of its own");
        for (const AITransition& transition : state.Transitions) {
            for (const std::string& next : {transition.TrueState, transition.FalseState}) {
                if (!next.empty() && !Find(next)) places[i].Fail(fmt::format("there is no state \"{}\"", next));
            }
        }
    }
}

}  // namespace velmora
