#pragma once

#include "drive/Session.h"

namespace velmora {

enum class BotKind {
    Human,     ///< Knows only what is on the screen, reacts as a person would, and plays only by taps.
    Newcomer,  ///< The human in a first hour: slower to notice, and slower to tap.
    Idle,      ///< Does nothing.
};

struct BotResult {
    bool won = false;
    double seconds = 0;
    /// The longest time with nothing to do while guests were still to come.
    double longestLull = 0;
};

/// Plays the running level until its result screen or second-chance offer is open, or a tutorial waits for a tap;
/// or for no longer than `forSeconds`.
BotResult PlayLevel(Session& session, BotKind kind, std::optional<double> forSeconds = {});

/// From the lobby or the pre-level popup, taps through to the running level.
void StartLevel(Session& session);

}  // namespace velmora
