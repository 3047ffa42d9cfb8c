/*
 * Decides how a level ends and shows what follows. There are two ways in: GuestMoveOutAll, once
 * the guests are gone, compares the progress with the goal, and OnSubmissionFailedCallback stops
 * play at once when a side condition breaks. Either failure shows a notice first, then offers a
 * second chance if one is allowed, and after that continues or loses. The game state and
 * _isShowingFailUi keep the two ways from deciding the same level twice.
 */
#include "level/GamePlayController.h"

#include "data/FindBy.h"
#include "data/UserDataManager.h"
#include "engine/async/Wait.h"
#include "level/LevelHud.h"
#include "level/LevelScreens.h"
#include "level/guests/GuestFactory.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/timers/GameTimer.h"
#include "platform/SaveStore.h"
#include "services/analytics/AnalyticHelper.h"
#include "shell/audio/AudioAssistant.h"
#include "shell/language/LanguageManager.h"

namespace velmora {
namespace {

constexpr float kBeforeStaffReact = 1.5f;
constexpr float kCheering = 1;
constexpr float kSulking = 1.5f;
// The whole clock of the extra round that ContinueAfterMission starts, whatever was left before.
constexpr float kContinuationTime = 60;

void PlayOnStaff(std::string_view animation) {
    Receptionist::Instance()->SetAnimName(animation);
    Supervisor::Instance()->SetAnimName(animation, true);
}

}  // namespace

void GamePlayController::GuestMoveOutAll() {
    // While an earlier call still waits out a pause, another must not start a second decision.
    if (!ending.IsRunning()) ending = StartTask(EndGame());
}

Task GamePlayController::EndGame() {
    // A broken side condition pauses too: if the player buys it off, the level still has to be decided.
    co_await Until([this] { return gameState != GameState::Pause; });
    if (gameState != GameState::Play || _isShowingFailUi) co_return;

    // From here on OnSubmissionFailedCallback ignores broken conditions.
    gameState = GameState::End;
    // Counted before the goal is even checked, so that it is on record when the notice asks for a
    // second chance. Win deletes the counts again.
    Chances().CountFailure(false);
    if (MissionProgress() >= _levelData.missionValue) {
        StartTask(Win());
        co_return;
    }

    const MissionFailType type = FailTypeOf(_levelData.missionType);
    ShowFailNotice(type, [this, type] {
        if (!CheckSecondChance(false)) {
            StartTask(Lose());
            return;
        }
        // Both answers lift this pause: decline does so before Lose, and accept inside
        // ContinueAfterMission.
        Pause(true);
        const auto decline = [this] {
            Pause(false);
            StartTask(Lose());
        };
        OfferSecondChance(
            type, [this] { ContinueAfterMission(); }, decline);
    });
    UserDataManager::LocalSave();
}

Task GamePlayController::Win() {
    // With false, running tweens are left to finish; routines, the clock and the HUD are still
    // stopped.
    StopLevel(false);
    ResetStaff();
    co_await Seconds(kBeforeStaffReact);
    Chances().DeleteCounts();
    PlayOnStaff("win");
    AudioAssistant::Instance()->PlayMusic(NameMusic::None);
    AudioAssistant::Shot(NameSound::POPUP_WIN_SHOW);
    co_await Seconds(kCheering);

    // Only the copy is raised to zero: earnings of -30 are paid as 0, while the results keep the
    // true sum.
    LevelResults paid = results;
    paid._totalCoinEarn = std::max(paid._totalCoinEarn, 0);
    // The life given back, the reward and the level's advance are stored as one: a kill keeps all or none of them.
    AppService<SaveStore>().Transact([&] {
        AppService<LevelScreens>().ShowWin(paid, _levelData.isHardLevel);
        UserDataManager::LocalSave();
    });
}

Task GamePlayController::Lose() {
    StopLevel(false);
    ResetStaff();
    co_await Seconds(kBeforeStaffReact);
    PlayOnStaff("lose");
    co_await Seconds(kSulking);
    // No side condition was broken here, the goal was just missed, hence none.
    ShowLoseScreen(MissionFailType::none);
}

void GamePlayController::OnSubmissionFailedCallback(MissionFailType condition) {
    // A level that has been decided cannot be lost again, say by a tap on a tray.
    if (_isShowingFailUi || gameState == GameState::End || gameState == GameState::Default) return;
    // Blocks further breaches while the notice is up. ContinueAfterSubmission clears it; after a
    // loss it stays set until Initialized prepares the next attempt.
    _isShowingFailUi = true;
    Pause(true);
    AudioAssistant::Shot(NameSound::VIOLATE_CONDITION);
    Chances().CountFailure(true);

    ShowFailNotice(condition, [this, condition] {
        if (!CheckSecondChance(true)) return LoseBySubmission(condition);
        OfferSecondChance(
            condition, [this] { ContinueAfterSubmission(); }, [this, condition] { LoseBySubmission(condition); });
    });
}

void GamePlayController::LoseBySubmission(MissionFailType condition) {
    // Killed before the pause is lifted, because EndGame may be waiting for exactly that.
    ending.Kill();
    // This sets the state to Play, so it has to come before StopLevel, which sets End.
    Pause(false);
    StopLevel(true);
    AudioAssistant::Shot(NameSound::POPUP_LOSE);
    ShowLoseScreen(condition);
}

// The halving is in whole coins: earnings of 75 give 37.
void GamePlayController::ShowLoseScreen(MissionFailType condition) {
    // The half coins are stored with what the lose screen marks as shown, the suggestions it makes among them.
    AppService<SaveStore>().Transact([&] {
        // Patience penalties can bring the earnings below zero; a loss still never takes coins away.
        UserDataManager::UpdateUserAsset(RewardType::COIN, std::max(results._totalCoinEarn, 0) / 2,
                                         SourceCurrency::WIN_GAME);
        AppService<LevelScreens>().ShowLose(MissionProgress(), condition);
    });
}

void GamePlayController::ShowFailNotice(MissionFailType type, Action onClosed) {
    const MissionFail* row = FindBy(_missionFail->data, &MissionFail::type, type);
    // A type without a row in the table still gets a notice, with an empty reason, so that
    // onClosed can carry the level on.
    const MissionFail reason = row ? MissionFail{type, Localized(row->description), row->sprite} : MissionFail{};
    AppService<LevelScreens>().ShowFailNotice(reason, WhileAlive(this, std::move(onClosed)));
}

void GamePlayController::OfferSecondChance(MissionFailType type, Action accept, Action decline) {
    AppService<LevelScreens>().ShowSecondChance(SecondChances::Offer(type, _secChance, *_secondChance),
                                                WhileAlive(this, std::move(accept)),
                                                WhileAlive(this, std::move(decline)));
}

// If the last guest has already gone, EndGame is still waiting for the pause to end. It must then
// find the flag cleared, or it would leave without deciding the level.
void GamePlayController::ContinueAfterSubmission() {
    Pause(false);
    _isShowingFailUi = false;
    guestFactory->ResetTimeWaitAll();
    AnalyticHelper::LogEvent("use_second_chance_condition", "mission", AnalyticHelper::MissionNumber());
    _gamePlayUi->RocketFx();
}

// Reopens a level that EndGame had closed: lifting the pause turns the state to Play. That EndGame
// is over by now, so GuestMoveOutAll can start a new one when the added guests have gone. The new
// clock does not raise On_TimeRemain.
void GamePlayController::ContinueAfterMission() {
    guestFactory->Add3Guest(static_cast<int>(GuestDifficult::EASY));
    SetClock(kContinuationTime, false);
    Pause(false);
    timer->Run();
    StartPhases();
    AnalyticHelper::LogEvent("use_second_chance_objective", "mission", AnalyticHelper::MissionNumber());
}

}  // namespace velmora
