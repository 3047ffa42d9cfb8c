/*
 * Starts the stock empty and takes from it one at a time, never below zero.
 */
#include "level/stations/ItemStorage.h"

#include <algorithm>

namespace velmora {

void ItemStorage::Initialized() {
    Coordinate::Initialized();
    _currentSlot = 0;
}

void ItemStorage::UsedItem() {
    _currentSlot = std::max(0, _currentSlot - 1);
    // Runs after the count has dropped, so an `AutoMachine` finds room on its shelf.
    if (onUseItemCallback) onUseItemCallback();
    UpdateUi();
}

}  // namespace velmora
