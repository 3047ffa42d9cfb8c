#pragma once

#include <span>
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class Text;

/// A panel that lists the rooms' order phases.
class PhaseDebugger : public SingletonMonoBehavior<PhaseDebugger> {
public:
    struct PlannedPhase {
        std::string room;
        float min = 0, green = 0;
    };
    struct RunningPhase {
        std::string room;
        bool isOrdering = false;
    };

    void SetAllElement(std::span<const PlannedPhase> phases);
    /// Each phase has its time at the same index.
    void SetListProcess(std::span<const RunningPhase> phases, std::span<const float> times);
    void ShowCounter(float value, float maxTime);
    void SetState(std::string_view text);

private:
    Ref<Text> txtAllElement, listProcess, counter, state;

    BOOST_DESCRIBE_CLASS(PhaseDebugger, (SingletonMonoBehavior<PhaseDebugger>), (), (),
                         (txtAllElement, listProcess, counter, state))
};

}  // namespace velmora
