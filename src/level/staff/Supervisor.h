#pragma once

#include "level/staff/Staff.h"

namespace velmora {

class Guest;
class SortingGroup;
class Tray;

/// The staff member who carries things: he fetches products onto his two trays, serves the rooms and cleans them.
class Supervisor : public Staff {
public:
    static Ref<Supervisor> Instance();

    void Initialized() override;
    void Reset() override;
    void CoordinateCallback(Coordinate* coordinate) override;
    void Working(float duration, Action onComplete, bool isCleaning = false) override;
    void SetIdle() override;
    void WorkComplete(bool isCleaning) override;
    void StartWork() override { ShowTrays(false); }

    bool CanAddToTray(int id) const;
    /// Onto the first tray that may take the product; then he goes on with his queue.
    void AddComponentToTray(int id);
    /// The same, or the full-hands failure when no tray may take it.
    void TakeOrFail(int id);
    bool HaveCleanItem() const;
    void ClearCleanerTray();
    bool CanServe(int orderId) const;
    /// Hands over the tray that holds the order, to `guest` if there is one; then he goes on with his queue.
    void Serve(Guest* guest, int orderId);
    /// Both are empty.
    bool HaveEmptyTray() const;
    /// The left hand's, then the right hand's.
    const std::vector<Ref<Tray>>& Trays() const { return trays; }

    void RemoveLeftTray();
    void RemoveRightTray();

    void CheckHandAnim();
    /// Plays it once, whatever `isloop` says.
    void SetAnimName(std::string_view name, bool isloop = false, Action onComplete = {});
    void DoneCleaning();

    void Check(const ContentNode& at) const;

protected:
    void OnCreate() override;
    void CalculatorTargetPos(int nextNodeId) override;
    void MoveFollowPath() override;
    bool HasFreeHands() const override { return isFreeHand; }

private:
    Tray* TrayThatTakes(int productId) const;
    Tray* TrayThatServes(int orderId) const;
    void ThrowAway(Tray& tray);
    void ShowTrays(bool isShown);
    void ResetTrays();
    bool StepOntoEmptyRoom();

    std::vector<Ref<Tray>> trays;
    std::string holdLeftHand, holdRightHand, HoldTwoHand;
    Ref<SortingGroup> _sortingGroup;
    bool isFreeHand = true;

    BOOST_DESCRIBE_CLASS(Supervisor, (Staff), (), (), (trays, holdLeftHand, holdRightHand, HoldTwoHand, _sortingGroup))
};

}  // namespace velmora
