/*
 * Turns the phase data it is handed into text for four labels. Each call rebuilds its label's
 * whole text, so nothing is kept between calls.
 */
#include "ui/dormant/debug/PhaseDebugger.h"

#include "engine/widgets/Text.h"

namespace velmora {

void PhaseDebugger::SetAllElement(std::span<const PlannedPhase> phases) {
    std::string lines;
    // A room "A" with 1 and 2 gives the line "A_min_1_green_2".
    for (const PlannedPhase& phase : phases)
        lines += fmt::format("{}_min_{}_green_{}\n", phase.room, phase.min, phase.green);
    txtAllElement->SetText(lines);
}

void PhaseDebugger::SetListProcess(std::span<const RunningPhase> phases, std::span<const float> times) {
    std::string lines;
    // Stops at the shorter span: three phases with two times give two lines.
    for (size_t i = 0; i < std::min(phases.size(), times.size()); ++i) {
        lines +=
            fmt::format("{} time :{}_State :{}\n", phases[i].room, times[i], phases[i].isOrdering ? "Order" : " Don");
    }
    listProcess->SetText(lines);
}

void PhaseDebugger::ShowCounter(float value, float maxTime) {
    counter->SetText(fmt::format("counter :{} max time :{}", value, maxTime));
}

void PhaseDebugger::SetState(std::string_view text) {
    state->SetText(text);
}

}  // namespace velmora
