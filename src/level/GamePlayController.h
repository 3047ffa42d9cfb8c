#pragma once

#include <map>
#include <vector>

#include "data/hotel/LevelData.h"
#include "data/tables/MissionFailDesciption.h"
#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "level/GameState.h"
#include "level/LevelResults.h"
#include "level/SecondChances.h"
#include "level/orders/PhaseTimeline.h"
#include "shell/events/EventManager.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class GameTimer;
class Guest;
class GuestFactory;
class LevelHud;
class MiniPool;
class TickLocation;

/// Runs one level at a time: prepares and starts it, releases the guests' orders, counts the results, and decides it.
/// It is split by concern over the files `GamePlayController*.cpp`.
class GamePlayController : public SingletonMonoBehavior<GamePlayController> {
public:
    /// The tag of the routines of orders and patience.
    static constexpr const char* kOrderTag = "customer_order";

    // A level's life, in the order of the calls
    void CacheDataLevelOfItem();
    void InitStaff();
    void Initialized();
    void StartGame();
    void Pause(bool isPause);
    /// The level clock alone.
    void SetPauseCounter(bool enable);
    bool IsTimeOver() const;
    /// The last guest has gone: decides the level.
    void GuestMoveOutAll();
    void QuitGame();
    void RestartLevel();
    void RestartLevelImmidiately();
    void OnGameEnd() const { OnGameReallyEnd.Raise(); }
    /// Stops and resets both members of the staff.
    void ResetStaff();
    /// Clears the hotel and the staff of a level that is over.
    void ResetHotel();

    // Results
    /// `value2` is the doubled payment, or 0.
    void OnGuestPay(int value, Guest& guest, int value2);
    void OnGuestReceiveKey(Guest& guest, bool isRightRoom);
    void OnLikeCallback(Guest& guest);
    void OnHappyCallback(Guest& guest);
    void OnOrderHappy(Guest& guest);
    void OnGuestReachReceiption(int customerRemain);
    void OnMissingOrder();
    void OnMissingKey();
    void OnThrowTrash();

    /// The level prepared last, and how it stands.
    const LevelData& Level() const { return _levelData; }
    const LevelResults& Results() const { return results; }
    int MissionProgress() const { return results.ValueOf(_levelData.missionType); }
    float SecondsLeft() const;
    int GuestsToCome() const { return guestsToCome; }
    bool IsConditionBroken() const { return _isShowingFailUi; }

    // Tiers and prices
    /// While a level is played, the tier that it began with.
    int GetItemLevel(int id) const;
    int GetOrderLevel(const std::vector<int>& listProduct) const;
    int GetOrderCost(int orderId) const;
    float GetOrderBaseWaitTime(int orderId) const;
    /// -1 stands for the tier in force.
    float GetCleanTime(int expectLevel) const;
    /// One entry for each guest; empty when the level has no plan.
    std::vector<GuestOrderData> CalculateOrder(int totalOrder, int totalGuest, int minCoin, int maxCoin) const;
    /// The orders that may be planned, by their price at the tiers which the level is designed for.
    std::map<int, std::vector<int>> OrdersByPlanPrice() const;

    // Phases of in-room orders
    bool IsAvailableToOrder() const;
    std::vector<DataCalculateOrderInRoom> GetListOrder() const;
    void OrderAtRoomDone(const BaseRoom* room);
    void ClearRoomDone() { --counterDirtyRoomInPhase; }

    // Boosters
    void OnBoosterRocketButtonClick();
    void OnBoosterDjinnTonicButtonCLick();
    void UserBooster(int index);

    // Places
    Vec2 GetSpawnPosition() const;
    TickLocation& SpawnTick(Vec2 worldPosition);
    void DespawnTick(SceneObject& tick);
    void OnWrongActionFx(Vec2 worldPosition);
    Vec2 GetPositionObjective() const;
    Vec2 GetPositionCondition() const;
    Vec2 GetPositionGuestRemain() const;
    Vec2 GetPositionHand(bool isRightHand) const;
    Vec2 GetPositionDisco(int index) const;

    GameState gameState = GameState::Default;
    Ref<GuestFactory> guestFactory;
    Ref<MiniPool> tickLocationPool;
    Ref<MiniPool> timeCirclePool;
    Ref<GameTimer> timer;
    bool isAllowShowPauseIfInterupt = false;
    /// Coins lost with each phase of patience that a guest passes.
    int coinMinus = 0;

    /// On each step of the level clock, with the seconds gone.
    EventManager::OnFloatValueChange On_TimeRemain;
    /// The level is left for good.
    EventManager::OnVoidDelegate OnGameReallyEnd;
    EventManager::OnBoolDelegate onGamePause;

private:
    void OnCreate() override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;

    void SetClock(float duration, bool raiseTimeRemain);
    void ShowProgressOf(MissionType counted);

    Task EndGame();
    Task Win();
    Task Lose();
    void OnSubmissionFailedCallback(MissionFailType condition);
    void LoseBySubmission(MissionFailType condition);
    void ShowLoseScreen(MissionFailType condition);
    void ShowFailNotice(MissionFailType type, Action onClosed);
    SecondChances Chances() const { return SecondChances(_levelData.id); }
    bool CheckSecondChance(bool isSubmission) const { return Chances().IsAllowed(isSubmission); }
    void OfferSecondChance(MissionFailType type, Action accept, Action decline);
    void ContinueAfterSubmission();
    void ContinueAfterMission();
    /// What every end of a level does; `sendGuestsAway` also cuts short all that moves.
    void StopLevel(bool sendGuestsAway);

    void StartPhases();
    Task PhaseLoop();
    Task PhaseOrderCalculator(std::vector<DataCalculateOrderInRoom> listPhase);
    bool HasPhaseWorkLeft() const;
    /// At the tier that the level is designed for.
    float GetExpectedCleanTime() const;

    Ref<LevelHud> _gamePlayUi;
    Asset<MissionFailDesciption> _missionFail;
    Asset<SecondChanceDescription> _secondChance;
    /// The offers of the remote configuration.
    std::vector<SecondChanceFromJson> _secChance;
    LevelData _levelData;
    LevelResults results;
    int guestsToCome = 0;
    std::map<int, int> dictMappingItemIdAndLevel;
    bool _isShowingFailUi = false;
    /// The last guest has gone, and the level waits to be decided.
    RoutineHandle ending;

    RoutineHandle phaseLoop;
    bool isPhaseLiving = false;
    bool isShouldHaveDelayTime = false;
    std::vector<Ref<BaseRoom>> listRoomInProcess;
    int counterDirtyRoomInPhase = 0;

    BOOST_DESCRIBE_CLASS(GamePlayController, (SingletonMonoBehavior<GamePlayController>),
                         (guestFactory, tickLocationPool, timeCirclePool, timer), (),
                         (_gamePlayUi, _missionFail, _secondChance))
};

}  // namespace velmora
