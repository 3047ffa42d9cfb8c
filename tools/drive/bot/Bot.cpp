#include "drive/bot/Bot.h"

#include "drive/Command.h"
#include "drive/Hand.h"
#include "drive/Sight.h"
#include "drive/Tutorial.h"
#include "drive/bot/Reception.h"
#include "drive/bot/RoomService.h"
#include "engine/core/Time.h"
#include "level/GamePlayController.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr double kLongestLevel = 600, kLongestStart = 30;
constexpr double kGlanceTime = 0.1;

/// How a player of each kind takes in the hotel, and how soon after a tap they tap again.
struct Pace {
    Reaction reaction;
    float shortestTapGap = 0, longestTapGap = 0;
};

/// A player who knows the game notices a thing 0.6 to 1.1 s after it shows and taps at most twice a second; one who
/// meets it for the first time takes 1.5 to 2.5 s and taps at most once a second.
Pace PaceOf(BotKind kind) {
    if (kind == BotKind::Newcomer) return {{1.5, 1.0f}, 1.0f, 1.5f};
    return {{0.6, 0.5f}, 0.5f, 0.75f};
}

bool IsOpen(UICanvasKey key) {
    const AbsUICanvas* layer = UICanvasController::Instance()->GetLayer(key);
    return layer && layer->IsLayerOpenDone();
}

bool IsPlaying() {
    return GamePlayController::Instance()->gameState == GameState::Play;
}

bool IsDecided() {
    return IsOpen(UICanvasKey::POPUP_WIN) || IsOpen(UICanvasKey::LOSE) || IsOpen(UICanvasKey::SECOND_CHANCE);
}

bool Tap(Session& session, const SceneObject* object) {
    const auto target = object ? FindTarget(object->Path()) : std::nullopt;
    if (target) Hand(session).Tap(target->point);
    return target.has_value();
}

}  // namespace

BotResult PlayLevel(Session& session, BotKind kind, std::optional<double> forSeconds) {
    if (!GamePlayController::Instance() || GamePlayController::Instance()->gameState == GameState::Default) {
        throw CommandError("no level is running");
    }
    // Its own generator, so that its hesitations do not change the game's draws.
    Random random(session.options.seed * 7919 + static_cast<uint64_t>(Time::FrameCount()));
    const Pace pace = PaceOf(kind);
    Eyes eyes(random.Next(), pace.reaction);
    BotResult result;
    const DateTime start = session.clock->Now();
    double nextTap = 0, lastWork = 0;
    bool receptionFirst = true;

    while (!IsDecided() && !TutorialWaitsForTap()) {
        const double now = result.seconds = (session.clock->Now() - start).TotalSeconds();
        if (forSeconds && now >= *forSeconds) break;
        if (now > kLongestLevel) throw CommandError("the level did not end");
        if (kind != BotKind::Idle && IsPlaying()) {
            const Noticed noticed = eyes.Look(now);
            if (noticed.HasWork() || GamePlayController::Instance()->GuestsToCome() <= 0) lastWork = now;
            result.longestLull = std::max(result.longestLull, now - lastWork);

            if (now >= nextTap) {
                // The two take turns when both have something to do.
                SceneObject* reception = NextReceptionTap(noticed);
                SceneObject* service = NextServiceTap(noticed);
                SceneObject* chosen = reception && (receptionFirst || !service) ? reception : service;
                receptionFirst = chosen != reception || !chosen;
                if (Tap(session, chosen)) nextTap = now + random.Range(pace.shortestTapGap, pace.longestTapGap);
            }
        }
        session.Wait(kGlanceTime);
    }
    result.won = IsOpen(UICanvasKey::POPUP_WIN);
    return result;
}

void StartLevel(Session& session) {
    if (!GamePlayController::Instance()) throw CommandError("the lobby is not open");
    for (double waited = 0; !IsPlaying(); waited += kGlanceTime) {
        if (waited > kLongestStart) throw CommandError("the level did not start");
        if (const auto play = FindTarget("btnPlay")) {
            Hand(session).Tap(play->point);
        } else if (const auto close = FindTarget("btnClose")) {
            // A popup that the lobby offers on the way, such as the catalogue's reminder.
            Hand(session).Tap(close->point);
        }
        session.WaitUntil(IsPlaying, kGlanceTime);
    }
}

}  // namespace velmora
