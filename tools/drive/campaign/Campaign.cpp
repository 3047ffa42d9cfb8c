#include "drive/campaign/Campaign.h"

#include <fmt/ranges.h>

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "data/wallet/RewardKinds.h"
#include "drive/Command.h"
#include "drive/Fixture.h"
#include "drive/Hand.h"
#include "drive/Sight.h"
#include "drive/Tutorial.h"
#include "drive/bot/Bot.h"
#include "drive/bot/Eyes.h"
#include "drive/campaign/Shopping.h"
#include "engine/core/Screen.h"
#include "level/GamePlayController.h"
#include "level/TutorialLink.h"
#include "lobby/UI_Lobby.h"
#include "lobby/hotels/UI_MyHotel.h"
#include "screens/sales/UI_PopUpSale.h"
#include "screens/upgrades/UpgradeTimes.h"
#include "shell/clock/TimeManager.h"
#include "shell/loading/Loading.h"
#include "shell/preferences/PlayerPrefs.h"
#include "shell/preferences/PlayerPrefsX.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// A person looks before tapping again, and taps at most twice a second.
constexpr double kGlance = 0.1, kAfterTap = 0.5;
/// Longer than any screen takes to come or go, or any level's end takes to be decided.
constexpr double kMostStandstill = 300;
/// No upgrade takes a day, and lives refill in a few hours.
constexpr double kLongestWait = 24 * 60 * 60;
constexpr std::string_view kLastWords = "Congratulations on completing Velmora!";

/// Buttons that leave a screen without taking anything from it, in the order tried.
constexpr std::string_view kCloseButtons[] = {"baseButtonClose", "btnClose"};

bool IsShowing(std::string_view text) {
    return std::ranges::any_of(SeenTexts(), [text](const SeenText& seen) { return seen.text.starts_with(text); });
}

/// The coins of the hotel that the player is in wait to be collected; the badge on the hotel button says as much.
bool IsHotelRewardReady() {
    const std::string key =
        fmt::format(fmt::runtime(UI_MyHotel::KEY_COUNTDOWN_MY_HOTEL), UserDataManager::GetCurrentLocation() + 1);
    return !PlayerPrefs::HasKey(key) || PlayerPrefsX::GetDateTime(key) < TimeManager::GetNow();
}

/// The hotel in the middle of the carousel.
std::optional<TapTarget> MiddleHotel() {
    std::optional<TapTarget> middle;
    const auto distance = [](const TapTarget& target) { return glm::length(target.point - Screen::Size() / 2.0f); };
    for (const TapTarget& target : TouchMap().Targets()) {
        if (!PathEndsWith(target.object->Path(), "art")) continue;
        if (!middle || distance(target) < distance(*middle)) middle = target;
    }
    return middle;
}

/// Until the last of the running upgrades has reached its tier.
double SecondsToLastDelivery() {
    int64_t longest = 0;
    for (const Upgrade& record : UserDataManager::GetUpgradingInfo()) {
        const ItemData* item = GameDataManager::Instance()->GetItemData(record.id);
        if (item) longest = std::max(longest, UpgradeTimes::SecondsLeft(*item, record, TimeManager::GetNow()));
    }
    return static_cast<double>(longest);
}

/// How many of the items that the level about to be played names are below the tier that it expects of them.
int CountBelowExpected() {
    const LevelData* level = GameDataManager::Instance()->GetCurrentLevel();
    if (!level) return 0;
    int below = 0;
    for (const auto* list : {&level->listLevelItem, &level->listLevelMachine}) {
        for (const LevelOrderDataExpected& expected : *list) {
            below += SavedTier(expected.idItem) < expected.levelExpect;
        }
    }
    return below;
}

class Campaign {
public:
    Campaign(Session& session, BotKind levels, std::optional<int> levelsToWin)
        : session(session), levels(levels), levelsToWin(levelsToWin), start(session.clock->Now()) {}

    CampaignResult Play() {
        session.Quit();
        EraseSave(session.options.userFolder);
        session.Start();
        lastChange = Now();
        eventsSeen = session.events.size();
        while (!finished) {
            if (session.Errors() > 0) throw Failure(fmt::format("{} error(s) were logged", session.Errors()));
            CheckNothingSpent();
            if (Now() - lastChange > kMostStandstill) throw Failure("nothing has changed for too long");
            Step();
        }
        result.hoursPlayed = Now() / 3600;
        return result;
    }

private:
    double Now() const { return (session.clock->Now() - start).TotalSeconds(); }

    CommandError Failure(std::string_view what) const {
        std::vector<std::string> open;
        if (const auto layers = UICanvasController::Instance()) {
            for (const AbsUICanvas* layer : layers->OpenLayers()) open.emplace_back(EnumName(layer->layerKey));
        }
        return CommandError(fmt::format("{}, after {} levels, in hotel {} at level {}, with [{}] open", what,
                                        result.levels.size(), hotel + 1, passed + 1, fmt::join(open, ", ")));
    }

    /// Taps the first of these names that a touch would reach; false when none would.
    template <typename Names>
    bool TapAny(const Names& names) {
        for (const std::string_view name : names) {
            if (const auto target = FindTarget(name)) {
                Hand(session).Tap(target->point);
                session.Wait(kAfterTap);
                lastChange = Now();
                return true;
            }
        }
        return false;
    }
    bool TapAny(std::initializer_list<std::string_view> names) { return TapAny<>(names); }

    void Glance() { session.Wait(kGlance); }

    /// Closes the game, and starts it again when the time has passed.
    void ComeBackLater(double seconds) {
        if (seconds > kLongestWait) throw Failure(fmt::format("a wait of {:.0f} minutes was due", seconds / 60));
        const double minutes = std::ceil(seconds / 60) + 1;
        session.Restart(TimeSpan::FromMinutes(minutes));
        result.hoursWaited += minutes / 60;
        ++result.restarts;
        lastChange = Now();
        lastSeen = nullptr;
    }

    void Step() {
        if (TutorialWaitsForTap()) return FollowTutorial();
        if (TapAny({"objButtonStart"})) return;
        const auto layers = UICanvasController::Instance();
        const Ref<GamePlayController> level = GamePlayController::Instance();
        if ((Loading::Instance() && Loading::Instance()->IsShowing()) || !layers || !level) return Glance();
        hotel = UserDataManager::GetCurrentLocation();
        passed = UserDataManager::GetCurrentLevel();
        if (level->gameState == GameState::Play) return PlayAttempt();

        const std::vector<AbsUICanvas*> open = layers->OpenLayers();
        if (open.empty() || !open.back()->IsLayerOpenDone()) return Glance();
        if (open.back() != lastSeen) {
            // A screen that has just come up is taken in before anything on it is tapped.
            ++result.screens[std::string(EnumName(open.back()->layerKey))];
            lastSeen = open.back();
            return session.Wait(Eyes::kQuickestReaction);
        }
        AnswerScreen(*open.back());
    }

    /// What a player does on each screen that comes up. One that is not answered here has no business in a game
    /// that spends nothing.
    void AnswerScreen(const AbsUICanvas& screen) {
        switch (screen.layerKey) {
            case UICanvasKey::CANVAS_MAIN_MENU:
                return InLobby();
            case UICanvasKey::POPUP_OPENREWARD:
                // The chest opens first, then its reward is collected.
                if (TapAny({"_buttonReceive"})) return;
                if (TapAny({"chestTap"})) ++result.chestsOpened;
                return Glance();
            case UICanvasKey::DAILY:
                if (!TapAny({"btnClaim"})) Glance();
                return;
            case UICanvasKey::UNLOCK_NEW_HOTEL_POPUP:
                if (!TapAny({"btnLetsGo"})) Glance();
                return;
            case UICanvasKey::CATALOG:
                if (Shop(session, purchases)) lastChange = Now();
                result.upgradesBought = purchases.all;
                result.upgradesOffPath = purchases.offPath;
                if (!TapAny(kCloseButtons)) Glance();
                return;
            case UICanvasKey::POPUP_DELIVERY:
                // The parcels are opened, and the new tiers shown in the hotel.
                if (!TapAny({"hit", "_buttonReceive", "_buttonOkay"})) Glance();
                return;
            case UICanvasKey::LEVEL_INFOR:
                if (!TapAny({"btnPlay"})) Glance();
                return;
            case UICanvasKey::POPUP_WIN:
                // Next, not the video that doubles the coins.
                if (!TapAny({"nextButton"})) Glance();
                return;
            case UICanvasKey::SECOND_CHANCE:
                // It costs diamonds.
                if (!TapAny({"_buttonQuit"})) Glance();
                return;
            case UICanvasKey::LOSE:
                // Back to the lobby, where the coins that the loss paid may buy an upgrade before the next try; until
                // the first level is won, the screen offers only the retry.
                if (!TapAny({"quit", "retry"})) Glance();
                return;
            case UICanvasKey::POPUP_SALE:
                if (static_cast<const UI_PopUpSale&>(screen).IsAskingToLeave()) {
                    if (!TapAny({"btnYes"})) Glance();
                } else if (!TapAny(kCloseButtons)) {
                    Glance();
                }
                return;
            case UICanvasKey::POPUP:
                if (IsShowing(kLastWords)) return Finish();
                throw Failure("a message came up");
            case UICanvasKey::LOSE_FADE:
            case UICanvasKey::INGAME:
            // A lobby tutorial that holds the screen with nothing to tap, while the game moves on beneath.
            case UICanvasKey::TUTORIAL:
                return Glance();
            case UICanvasKey::MYHOTEL:
                return AtHotels(static_cast<const UI_MyHotel&>(screen));
            case UICanvasKey::OUT_OF_LIVE:
            case UICanvasKey::WEEKEND_SALE:
            case UICanvasKey::SHOP:
            case UICanvasKey::VIDEO_LOBBY:
            case UICanvasKey::WATCH_VIDEO_LOBBY_STREAK:
                if (!TapAny(kCloseButtons)) Glance();
                return;
            default:
                throw Failure(fmt::format("the campaign has no answer to {}", EnumName(screen.layerKey)));
        }
    }

    void InLobby() {
        // Locked while the chest bar moves or the queue of popups runs: the play button takes no tap then.
        const auto layers = UICanvasController::Instance();
        if (!FindTarget("btnPlay") || layers->IsHaveLayerAtQueue()) return Glance();
        if (!collected && IsHotelRewardReady()) {
            collected = true;
            if (TapAny({"_buttonMyHotel"})) return;
        }
        if (!shopped) {
            shopped = true;
            if (TapAny({"btnUpgrade"})) return;
        }
        const LivesManager& lives = *LivesManager::Instance();
        if (!lives.CanPlay()) return ComeBackLater(lives.SecondsToFullLives());
        if (lostLast && !UserDataManager::GetUpgradingInfo().empty()) {
            // Lost with an upgrade on its way: the next try waits for it.
            lostLast = false;
            return ComeBackLater(SecondsToLastDelivery());
        }
        TapAny({"btnPlay"});
    }

    /// The hotel's coins are collected, in the middle of the carousel, where the hotel that the player is in stands.
    void AtHotels(const UI_MyHotel& carousel) {
        if (!collecting && carousel.CurrentIndex() == hotel && IsHotelRewardReady()) {
            collecting = true;
            if (const auto middle = MiddleHotel()) {
                const int coins = UserDataManager::GetCoin();
                Hand(session).Tap(middle->point);
                session.Wait(kAfterTap);
                lastChange = Now();
                if (UserDataManager::GetCoin() > coins) ++result.hotelRewards;
                return;
            }
        }
        if (TapAny(kCloseButtons)) {
            collecting = false;
        } else {
            Glance();
        }
    }

    void PlayAttempt() {
        int& attempt = attemptsHere[{hotel, passed}];
        if (!attemptRunning) {
            attemptRunning = true;
            if (++attempt == 1) belowExpected = CountBelowExpected();
            ++result.attempts;
            result.worstAttempts = std::max(result.worstAttempts, attempt);
            shopped = collected = false;
            for (const BoosterRewards& kind : kBoosterRewards) {
                // Only a tutorial that teaches a booster may have one chosen.
                if (GameDataManager::Instance()->IsBoosterUsing(kind.type) && !tutorialBefore) {
                    throw Failure("a booster was chosen");
                }
            }
            tutorialBefore = false;
        }
        const BotResult played = PlayLevel(session, levels);
        lastChange = Now();
        // The level goes on once the tutorial has had its turn.
        if (TutorialWaitsForTap()) return;
        attemptRunning = false;
        lostLast = !played.won;
        if (attempt == 1) {
            const GamePlayController& level = *GamePlayController::Instance();
            result.firstAttempts.push_back(
                {hotel, passed + 1, played.won, level.MissionProgress(), level.Level().missionValue});
        }
        if (played.won) {
            result.levels.push_back({hotel, passed + 1, attempt, belowExpected});
            if (levelsToWin && std::ssize(result.levels) >= *levelsToWin) finished = true;
        } else if (attempt >= kMostAttempts) {
            throw Failure(fmt::format("lost {} times, with {} of its items below the tiers it expects", attempt,
                                      CountBelowExpected()));
        }
    }

    /// A video watched to its end, or a purchase begun in the store, is told to analytics.
    void CheckNothingSpent() {
        for (; eventsSeen < session.events.size(); ++eventsSeen) {
            const std::string& name = session.events[eventsSeen].name;
            if (name.starts_with("reward_ads_complete") || name.starts_with("click_iap_")) {
                throw Failure(fmt::format("it spent what a player pays for: {}", name));
            }
        }
    }

    void FollowTutorial() {
        const FollowResult followed = velmora::FollowTutorial(session);
        result.tutorials += followed.ended;
        result.tutorialTaps += followed.taps;
        tutorialBefore = true;
        lastChange = Now();
    }

    /// Every tutorial of every hotel has been played to its end, or marked done on the way.
    void CheckTutorialsDone() const {
        const std::vector<int> left = UndoneTutorials();
        if (!left.empty()) throw Failure(fmt::format("tutorials {} were never finished", fmt::join(left, ", ")));
    }

    void Finish() {
        if (hotel != Region::kHotels - 1 || GameDataManager::Instance()->GetCurrentLevel()) {
            throw Failure("the congratulation came before the last level of the last hotel");
        }
        CheckTutorialsDone();
        finished = true;
    }

    Session& session;
    const BotKind levels;
    const std::optional<int> levelsToWin;
    const DateTime start;
    CampaignResult result;
    Purchases purchases;
    std::map<std::pair<int, int>, int> attemptsHere;
    int hotel = 0, passed = 0, belowExpected = 0;
    /// The screen on top at the last look.
    const AbsUICanvas* lastSeen = nullptr;
    /// The analytics events that have been looked at.
    size_t eventsSeen = 0;
    double lastChange = 0;
    /// The catalogue has been looked at since the last level.
    bool shopped = false;
    /// The hotel's coins have been looked for since the last level, and are being collected in the carousel.
    bool collected = false, collecting = false;
    bool lostLast = false;
    /// An attempt of the level is under way, paused while a tutorial has its turn.
    bool attemptRunning = false;
    /// A tutorial was followed since the last attempt began.
    bool tutorialBefore = false;
    bool finished = false;
};

}  // namespace

CampaignResult PlayCampaign(Session& session, BotKind levels, std::optional<int> levelsToWin) {
    return Campaign(session, levels, levelsToWin).Play();
}

}  // namespace velmora
