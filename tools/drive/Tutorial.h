#pragma once

#include <optional>
#include <vector>

#include "drive/Session.h"

namespace velmora {

/// A tutorial of the content: where and when it comes.
struct TutorialPlace {
    int hotel = 0, id = 0, level = 0, steps = 0;
    bool inLevel = true;
    /// Not once only: it comes at every start of its level, and no done mark is ever left of it.
    bool repeats = false;
    /// One of its steps shows a talk. One that shows none only sets something, in the frame in which it starts.
    bool talks = true;
};

/// Every hotel's tutorials, from their files.
std::vector<TutorialPlace> AllTutorials();
std::vector<int> AllTutorialIds();
/// Marks every tutorial of the content done.
void MarkTutorialsDone();
/// Marks done the lobby tutorials that come with the chest of that level, if it has one: a player who has opened the
/// chest has been through them.
void MarkChestTutorialsDone(int hotel, int level);
/// Those that are not marked done, but for those that come again at every start and are never marked.
std::vector<int> UndoneTutorials();

/// A tutorial runs, and holds the screen until the player taps what it points at or taps to continue.
bool TutorialWaitsForTap();

struct FollowResult {
    /// It ended; otherwise it has handed the game to the player, letting taps through while it waits.
    bool ended = false;
    int taps = 0;
};

/// Answers the running tutorial as a newcomer would: a moment to read, then a tap on the highlight when only that
/// can be tapped, else on the panel. Throws a `CommandError` when it waits for long with nothing to tap.
/// With `untilStep`, it stops as soon as the running tutorial has reached that step.
FollowResult FollowTutorial(Session& session, std::optional<int> untilStep = {});
/// The step that the running tutorial is at, or -1.
int RunningTutorialStep();

/// A new player's save at the tutorial's level with every tutorial due, and the game up to where it has begun.
/// Throws a `CommandError` when it does not begin.
void ReachTutorial(Session& session, const TutorialPlace& tutorial);

}  // namespace velmora
