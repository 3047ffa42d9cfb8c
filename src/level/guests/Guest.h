#pragma once

#include "data/hotel/LevelDesignData.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "level/guests/GuestTimerType.h"
#include "level/people/Character.h"
#include "level/staff/StaffType.h"

namespace velmora {

class AIBrain;
class BaseRoom;
class GuestTimer;
class MaskedBy;
class MiniPool;
class OrderLocation;
struct Rig;
class ServerMultiGuestOrderLocation;
class SpriteRenderer;
struct BrainStateData;
struct Rig;
enum class StayAtLocationState;

/// A guest of the hotel. Its brain decides what comes next; this is how it queues, orders, pays, sleeps and gives up.
/// Guests are pooled, so `Initialized` leaves nothing of the last stay.
class Guest : public Character {
public:
    enum class GuestState { GoingToEntrancePosition, WaitingInMiddleOfQueue, Leaving };
    using OnGuestEndOrder = Event<Guest&>;

    static constexpr int kNone = -1;
    static constexpr int kCheckOutOrder = -1;

    // Coming and going

    using Character::Initialized;
    void Initialized(const SpawnTimeLine& spawnTimeLine, Asset<Rig> dataAsset);
    void UpdateBrain(Asset<BrainStateData> stateData);
    void StartAction();
    void StopAction();
    /// Drops its order and its place in any queue, without payment or like, and walks to the node.
    void SendAway(int nodeId, Action onArrival = {});
    /// Stops all that it is doing and gives up its place at any spot.
    void Withdraw();
    /// Counts it out of the level, once; the last one ends the level.
    void CheckIfLastGuestOut();

    const Asset<Rig>& GetDataAsset() const { return look; }
    /// It leaves by taxi.
    bool IsMovingToRoot() const { return isMovingToRoot; }
    void SetMovingToRoot(bool value) { isMovingToRoot = value; }

    // Walking and queueing

    void SetNotMoving() override;
    void SetArrivedAtPosition(int nodeID, Vec2 position) override;
    void MoveToNode(int nodeId, Action onComplete = {}) override;
    void SetOrder(int order) override;

    void SetTargetNodeId(int nodeId) { targetNodeId = nodeId; }
    void SetStateNeedToWait(bool value) { needToWaitInRow = value; }
    void SetStateGoing(GuestState value) { state = value; }
    bool IsLeaving() const { return state == GuestState::Leaving; }
    /// Lines up for the target and walks there, or waits outside a full row.
    void MoveToTargetNodeId();
    void StartMoveToNode();
    void OnGuestChangeTarget();
    void LeaveOrderLocation();
    void DoneWaiting();
    void UpdatePositionWhenInQueue();
    void UpdatePositionWhenNotReached();

    // Orders

    /// The present order, or the last.
    int GetCurrentOrder() const { return currentOrder; }
    bool IsOrder() const;
    bool IsBeenCheckIn() const { return _roomIdCheckIn != 0; }
    GuestTimer* OrderReception() const { return orderReception; }
    GuestTimer* OrderSupervisor() const { return orderSupervisor; }
    /// The bubble that a player sees now; null when there is none.
    const GuestTimer* ShownBubble() const;

    /// The room type that it asks for.
    int GetRoomOrder() const;
    void StartOrder(float timeBase, StaffType staffType, GuestTimerType timerType, int idOrder, float timeBonus);
    void StartOrderAtRoom();
    void GuestStartOrderAtLocation();
    void CalulateAtCheckin();
    void SetTimerTypeFull();

    void ReceiveKey(int nodeId, int roomId);
    /// `callback` runs once an in-room order has been taken in hand.
    void ReceiveOrder(Action callback = {});
    void Pay();

    void SkipCurrentOrderSupervisor();
    void ResetTimeOrder();
    void PauseOrder(bool isPause);
    void StartOrderAngerInRoom();

    // The stay in the room

    void StartCoroutineInRoom(BaseRoom& room);
    void InsideLocation(int zIndex);
    void StartInRoom();
    void AllowOrderInRoom();
    int GetRemainOrderInRoom() const;
    /// The next in-room order.
    int GetOrderToShow() const { return _timeLine.ordersInRoom.at(_orderIndex); }
    float GetWaitTimeOrderInRoomGreen() const;
    void SetDefaultRoomChoose(int id) { defaultRoomId = id; }
    void SetDefaultTimeInRoom(float seconds) { defaulTimeInRoom = seconds; }

    // Looks

    void AnimationAtCurrentLocation(StayAtLocationState stay);
    void ReceiveOrderInRoom(Sprite sprite);
    void ClearAnim();
    void SetHeaderItem(int idOrder);
    void SetFillSpine(float value);
    void ShowHappiness(Action callback = {});
    bool IsAngry() const { return _isAngry; }
    void SetFaceNormal(bool loop);
    void SetFaceAngry(bool loop);

    GuestState state = GuestState::GoingToEntrancePosition;
    /// The icon that the HUD attaches to a happy guest.
    Ref<SceneObject> happyObject;
    /// What the bubbles hang on.
    Ref<SceneObject> orderTransform;
    Ref<GuestTimer> orderReception, orderSupervisor;
    Ref<AIBrain> aiBrain;
    SpawnTimeLine _timeLine;
    /// The room whose key it holds; 0 for none.
    int _roomIdCheckIn = 0;
    int targetNodeId = kNone;
    int roomNodeId = 0;
    /// It is in its room, and its next order may be released.
    bool IsReadyForOrder = false;
    /// Raised when its patience runs out.
    OnGuestEndOrder onEndOrder;

private:
    enum Track { kBody, kHands, kFace };

    void OnNewPathCreated() override;
    void SetMovingAnim(MoveType moveType) override;
    void OnMoveComplete(int nodeId) override;
    void OnGoNextPath() override;
    void MoveFollowPath() override;
    void Shuffle();
    Vec2 PlaceInRow() const;
    void SortBubbleAt(const OrderLocation& location);
    void FaceAsAt(const OrderLocation& location);

    void PrepareBubble(Ref<GuestTimer>& bubble, MiniPool& pool);
    std::array<GuestTimer*, 2> Bubbles() const { return {orderReception, orderSupervisor}; }
    /// Stops the running bubbles, and gives what the wait has cost.
    int StopBubbles();
    void Charge(int amount);
    void OnSuspend(bool isLike);
    void EndOrder();
    void SetOrderCanceled();
    Task CancelAfterAnger();
    Task FinishReceiving(Action callback);
    Task FinishPaying();
    Task LosePatience();
    Task Sleep(float seconds);
    void SetRoomSleep(bool enable);
    RoutineHandle Schedule(Task task, std::string tag = {});
    void StopRoutines();
    void DropHappyIcon();

    static void Carry(SpriteRenderer& place, Sprite sprite);
    void SetFaceHappy(bool loop);
    void Play(Track track, const std::string& name, bool loop, Action onComplete = {});
    /// Plays it even if it is playing already.
    void Restart(Track track, const std::string& name, bool loop);
    void PlayThenIdle(const std::string& name, Action callback = {});

    Ref<SpriteRenderer> sprItemTray, sprOnHeader;
    Ref<MaskedBy> roomMask;

    Asset<Rig> look;
    int currentOrder = kCheckOutOrder;
    size_t _orderIndex = 0;
    bool _isHappy = true, _isAngry = false, _happyCheckout = false;
    Ref<BaseRoom> _currentRoom;
    /// A `GuestDifficult`, from its spawn entry; it decides the room type that it asks for.
    int indexDifficultGuest = 0;
    /// What the tutorial forces: the room type, and the seconds of sleep.
    int defaultRoomId = kNone;
    float defaulTimeInRoom = -1;

    /// The desk that it heads for or stands at.
    Ref<ServerMultiGuestOrderLocation> currentOrderLocation;
    bool needToWaitInRow = true;
    bool isShouldUpdatePositionAtQueue = false;
    /// It first steps back onto the start node of its path.
    bool isShouldMoveToRealPos = false;
    /// It has arrived, and has not yet told the spot that it leaves.
    bool isAtSpot = false;
    bool isMovingToRoot = false;
    std::string currentMoveStringAnim;

    BOOST_DESCRIBE_CLASS(Guest, (Character), (orderTransform, aiBrain), (), (sprItemTray, sprOnHeader, roomMask))
};

}  // namespace velmora
