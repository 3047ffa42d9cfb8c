#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Action.h"
#include "engine/tween/Ease.h"

namespace velmora {

enum class LoopType {
    Restart,  ///< Each loop jumps back to the start.
    Yoyo,     ///< Every other loop runs backwards.
};

/// A number of loops.
constexpr int kForever = -1;

/// What a `Tween` handle controls: one value on its way, or a sequence of further timelines.
class Timeline {
public:
    /// Shows the eased share of the way.
    using Apply = std::function<void(float)>;
    /// Takes the start values.
    using Begin = std::function<Apply()>;

    /// Moves on by that many seconds.
    void Advance(double seconds);
    /// Jumps to the end, with all callbacks on the way. One that has no end is only killed.
    void Complete();
    void Kill();
    /// Lets go of the callbacks, which may hold handles to it.
    void Release();

    void Insert(double at, std::shared_ptr<Timeline> part);

    /// With its delay and loops.
    double Length() const;
    bool HasEnded() const { return ended || HasLostOwner(); }
    bool HasCompleted() const { return completed; }
    bool Moves(const Lifeline& object) const;

    Lifeline target;
    std::vector<Lifeline> owners;
    Begin begin;
    /// Of one loop.
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::optional<int> id;
    bool ignoresTimeScale = false;
    bool independent = false;
    bool paused = false;
    /// The sequence that moves it in place of the scheduler.
    const Timeline* sequence = nullptr;
    int64_t madeInFrame = 0;
    /// Where a joined part starts.
    double lastAppended = 0;
    Action onUpdate, onComplete;

private:
    struct Part {
        double start;
        std::shared_ptr<Timeline> timeline;
    };
    static constexpr double kBeforeStart = -1;

    /// Goes to a time since the end of the delay, either way. Callbacks run only on the way forwards.
    void Seek(double to);
    /// Shows a time within one loop.
    void Show(double at);
    bool IsBackwards() const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    bool HasLostOwner() const;
    void Call(const Action& callback) const;

    /// In the order of their starts.
    std::vector<Part> parts;
    Apply apply;
    double elapsed = 0;
    double time = kBeforeStart;
    double shown = kBeforeStart;
    int64_t loop = 0;
    bool ended = false;
    bool completing = false;
    bool completed = false;
};

}  // namespace velmora
