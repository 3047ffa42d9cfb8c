#pragma once

#include <string_view>

#include "drive/Session.h"

namespace velmora {

/// Touches the screen through the game's own input queue, taking the frames that a finger would.
class Hand {
public:
    explicit Hand(Session& session) : session(session) {}

    void Tap(Vec2 point);
    /// Throws a `CommandError` when a touch would reach nothing of that name.
    void Tap(std::string_view name);
    /// Two taps within one frame, as from an impatient finger.
    void DoubleTap(std::string_view name);
    void Drag(Vec2 from, Vec2 to);
    /// Two fingers about `center`, ending `factor` times as far apart as they began.
    void Pinch(Vec2 center, float factor);
    void Back();

private:
    struct Stroke {
        Vec2 from, to;
    };

    void Slide(const std::vector<Stroke>& fingers);

    Session& session;
};

}  // namespace velmora
