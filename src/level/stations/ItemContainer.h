#pragma once

#include "level/stations/ItemStorage.h"

namespace velmora {

class ContentNode;
class Upgradeable;

/// The shelf of an automatic machine, from which the supervisor takes its products.
class ItemContainer : public ItemStorage {
public:
    void Initialized() override;
    void InitTickLocation() override;
    void OnTouch() override;
    void SupervisorMoveComplete() override;
    void Reset() override;
    void UpdateUi() override;

    /// Spreads the products over a shelf that holds only one or two.
    void UpdatePositionMaxSlot();
    /// The machine has finished.
    void SpawnItem();
    int GetItemId() const { return itemId; }
    Upgradeable* GetFirstItemInList() const;

    void Check(const ContentNode& at) const;

    /// The machine whose tier sets the capacity; 0 for none.
    int machineId = 0;

private:
    void OnCreate() override;

    /// Products added each time.
    int increment = 1;
    std::vector<Ref<Upgradeable>> items;
    Vec2 positionOneItem{0};
    std::vector<Vec2> positionTwoItem;
    std::vector<Vec2> scenePositions;

    BOOST_DESCRIBE_CLASS(ItemContainer, (ItemStorage), (machineId), (),
                         (increment, items, positionOneItem, positionTwoItem))
};

}  // namespace velmora
