/*
 * Takes the guests' events during a level, adds them to `results` and passes them on to the
 * heads-up display. Each handler raises its count before it calls `ShowProgressOf`, since the
 * display is given the current `MissionProgress()`. Three further handlers turn a missed order, a
 * missed key or thrown trash into a failure, if the level forbids it.
 */
#include "level/GamePlayController.h"

#include "data/GameDataManager.h"
#include "level/LevelHud.h"

namespace velmora {

void GamePlayController::ShowProgressOf(MissionType counted) {
    // Handlers may report whichever count they changed; the display moves only for the level's own
    // mission type.
    if (_levelData.missionType == counted) _gamePlayUi->SetMissionProgress(static_cast<float>(MissionProgress()));
}

void GamePlayController::OnGuestPay(int value, Guest& guest, int value2) {
    if (value2 != 0) {
        // A nonzero `value2` replaces `value` and is not added to it: 10 and 20 earn 20.
        results._totalCoinEarn += value2;
        _gamePlayUi->DoubleMoney(value, value2, guest);
    } else {
        results._totalCoinEarn += value;
        _gamePlayUi->Money(value, guest);
    }
    ShowProgressOf(MissionType::Coin);
}

void GamePlayController::OnGuestReceiveKey(Guest& guest, bool isRightRoom) {
    ++results._totalKey;
    if (isRightRoom) {
        _gamePlayUi->ThankYou(guest);
        // Until the feature is unlocked, a right key earns thanks and counts in `_totalKey`, but
        // not in `_totalRightKey`.
        if (GameDataManager::Instance()->IsFeatureUnlock(FeatureType::CHECKIN_RIGHTKEY)) {
            ++results._totalRightKey;
            ShowProgressOf(MissionType::CheckInRightKey);
        }
    }
    ShowProgressOf(MissionType::CheckIn);
}

void GamePlayController::OnLikeCallback(Guest& guest) {
    ++results._totalLike;
    _gamePlayUi->Like(guest, _levelData.missionType == MissionType::Like);
    ShowProgressOf(MissionType::Like);
}

void GamePlayController::OnHappyCallback(Guest& guest) {
    ++results._totalHappy;
    _gamePlayUi->Happy(guest, _levelData.missionType == MissionType::Happy);
    ShowProgressOf(MissionType::Happy);
}

void GamePlayController::OnOrderHappy(Guest& guest) {
    _gamePlayUi->OrderHappy(guest);
}

void GamePlayController::OnGuestReachReceiption(int customerRemain) {
    guestsToCome = customerRemain;
    _gamePlayUi->SetGuestCount(customerRemain);
}

void GamePlayController::OnMissingOrder() {
    if (_levelData.noMissOrder) OnSubmissionFailedCallback(MissionFailType::missOrder);
}

void GamePlayController::OnMissingKey() {
    if (_levelData.noLeave) OnSubmissionFailedCallback(MissionFailType::missKey);
}

void GamePlayController::OnThrowTrash() {
    if (_levelData.noTrash) OnSubmissionFailedCallback(MissionFailType::throwTrash);
}

}  // namespace velmora
