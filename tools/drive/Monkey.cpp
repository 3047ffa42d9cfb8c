/*
 * Plays at random for a given length of game time and fails on the first sign of trouble. Run
 * alternates Act, which picks one action by chance, a short pause, and Check, which looks for
 * logged errors, a screen stuck with nothing to tap, an overlong level or a negative wallet. Did
 * keeps the latest actions for the report. Fail writes the state of the game into the answer and
 * throws, which ends the run.
 */
#include "drive/Monkey.h"

#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "data/wallet/RewardKinds.h"
#include "drive/Hand.h"
#include "drive/State.h"
#include "engine/core/Screen.h"
#include "engine/input/TouchMap.h"
#include "level/GamePlayController.h"
#include "shell/loading/Loading.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// A screen may show nothing to tap for this long, as between two of its animations.
constexpr double kPatience = 10;
/// No level lasts this long in play, however it is played.
constexpr double kLongestLevel = 20 * 60;
/// A person lets this much time pass, at most, between two touches.
constexpr double kLongestPause = 0.8;
// Actions kept for the report of a failure; the oldest is dropped first.
constexpr size_t kRemembered = 12;
/// How long the game is sent away for, in minutes: from a glance at another app to a few days.
constexpr std::array kAways = {0.05, 1.0, 5.0, 30.0, 120.0, 600.0, 1500.0, 4500.0};

/// Something is going on that will bring the next screen: a loading screen, a running level or a screen coming up.
bool IsBusy() {
    if (Loading::Instance() && Loading::Instance()->IsShowing()) return true;
    const auto layers = UICanvasController::Instance();
    // Without a controller there is no screen to judge, so such a stretch counts as busy and not
    // as stuck.
    if (!layers) return true;
    const Ref<GamePlayController> level = GamePlayController::Instance();
    if (level && level->gameState == GameState::Play) return true;
    const std::vector<AbsUICanvas*> open = layers->OpenLayers();
    // Only the last of the open layers is asked whether it has finished opening.
    return !open.empty() && !open.back()->IsLayerOpenDone();
}

std::string Describe(Vec2 point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

}  // namespace

void Monkey::Run(double seconds, Json& given) {
    answer = &given;
    // Errors logged earlier in the session are not held against this run.
    errorsBefore = session.Errors();
    (*answer)["seed"] = std::to_string(seed);
    // Time is counted in frames run, not by the wall clock, and the last round may go past the
    // limit.
    while (played < seconds) {
        const int64_t before = session.Frames();
        Act();
        session.Wait(Uniform(0, kLongestPause));
        Check(static_cast<double>(session.Frames() - before) / Session::kFrameRate);
    }
    // Fail throws past this point, so a failed run gives no counts of its actions.
    for (const auto& [action, count] : counts) (*answer)["actions"][action] = count;
    (*answer)["seconds"] = std::round(played);
    (*answer)["levels"] = levels;
}

// The bounds on the roll are shares of a hundred: 62 for tapping a target, 12 for a tap anywhere,
// 12 for a drag, 6 for back, 6 for a wait and 2 for a suspension.
void Monkey::Act() {
    const double roll = Uniform(0, 100);
    const Vec2 size = Screen::Size();
    const auto anywhere = [&] { return Vec2(Uniform(0, size.x), Uniform(0, size.y)); };
    if (roll < 62) {
        std::vector<TapTarget> targets = TouchMap().Targets();
        if (targets.empty()) return Did("look");
        const TapTarget& target = targets[Index(targets.size())];
        // Noted before the touch is sent, so that an action that throws is already in the list.
        Did("tap " + target.object->Path());
        Hand(session).Tap(target.point);
    } else if (roll < 74) {
        const Vec2 point = anywhere();
        Did("tap " + Describe(point));
        Hand(session).Tap(point);
    } else if (roll < 86) {
        const Vec2 from = anywhere(), to = anywhere();
        Did("drag " + Describe(from) + " " + Describe(to));
        Hand(session).Drag(from, to);
    } else if (roll < 92) {
        Did("back");
        Hand(session).Back();
    } else if (roll < 98) {
        const double seconds = Uniform(0.5, 8);
        Did(fmt::format("wait {:.1f}", seconds));
        session.Wait(seconds);
    } else {
        const double minutes = kAways[Index(kAways.size())];
        Did(fmt::format("suspend {}", minutes));
        session.Suspend(TimeSpan::FromMinutes(minutes));
    }
}

void Monkey::Did(std::string action) {
    // Counted by the first word, so a tap on a path and tap 120 300 both go under tap.
    ++counts[action.substr(0, action.find(' '))];
    lately.push_back(std::move(action));
    if (lately.size() > kRemembered) lately.pop_front();
}

void Monkey::Check(double passed) {
    played += passed;
    if (session.Errors() > errorsBefore) Fail("an error was logged");

    if (!TouchMap().Targets().empty() || IsBusy()) {
        stillSince.reset();
    } else if (!stillSince) {
        // Keeps the frame at which the stillness began; a later check that finds a target or
        // something going on clears it.
        stillSince = session.Frames();
    } else if (const double still = double(session.Frames() - *stillSince) / Session::kFrameRate; still > kPatience) {
        Fail(fmt::format("nothing could be tapped for {:.0f} s, and nothing was going on", still));
    }

    const Ref<GamePlayController> level = GamePlayController::Instance();
    const GameState state = level ? level->gameState : GameState::Default;
    if (state == GameState::Play) {
        // Zero marks a level not yet counted. A pause keeps the time without adding to it, while
        // other states set it back to zero, so playing on after a pause is not a new level.
        if (levelFor == 0) ++levels;
        if ((levelFor += passed) > kLongestLevel) Fail(fmt::format("a level played for {:.0f} s", levelFor));
    } else if (state != GameState::Pause) {
        levelFor = 0;
    }

    if (!UserDataManager::IsLoaded()) return;
    std::vector<std::pair<std::string, int>> wallet = {{"coins", UserDataManager::GetCoin()},
                                                       {"gems", UserDataManager::GetGem()}};
    if (LivesManager::Instance()) wallet.emplace_back("lives", LivesManager::Instance()->Lives());
    for (const BoosterRewards& kind : kBoosterRewards) {
        const Booster booster = UserDataManager::PeekBoosterData(kind.type);
        wallet.emplace_back(std::string(EnumName(kind.type)), booster.count);
        wallet.emplace_back(std::string(EnumName(kind.type)) + " tokens", booster.tokens);
    }
    for (const auto& [entry, amount] : wallet) {
        // An amount of zero is allowed; the first one below it ends the run.
        if (amount < 0) Fail(fmt::format("the wallet holds {} {}", amount, entry));
    }
}

void Monkey::Fail(const std::string& what) {
    // RunCommand catches the throw and keeps the answer, so what is put in it here reaches the
    // caller beside the error.
    const Json state = ReadState(session);
    Json& where = (*answer)["where"];
    for (const char* field : {"scene", "hotelScene", "layers", "tutorial", "hotel", "passed", "gameState", "level"}) {
        where[field] = state[field];
    }
    where["seed"] = std::to_string(seed);
    where["played"] = std::round(played * 10) / 10;
    where["now"] = session.clock->Now().ToString();
    where["lately"] = lately;
    (*answer)["seconds"] = std::round(played);
    throw CommandError("monkey: " + what);
}

void AddMonkeyCommand(Commands& commands) {
    commands["monkey"] = [](Session& session, const Arguments& arguments, Json& answer) {
        // Unless given, each run in a session draws anew, and the same again for the same --seed.
        static uint64_t runs = 0;
        // A session seed of 2 gives 2000006 for the first run and 2000007 for the second. Runs
        // with a seed of their own move the count on too.
        const uint64_t seed = arguments.Count() > 1 ? static_cast<uint64_t>(arguments.Number(1))
                                                    : session.options.seed * 1'000'003 + runs;
        ++runs;
        Monkey(session, seed).Run(arguments.Number(0), answer);
    };
}

}  // namespace velmora
