#pragma once

#include "level/spots/Coordinate.h"

namespace velmora {

/// A spot that holds a counted stock of one item.
class ItemStorage : public Coordinate {
public:
    void Initialized() override;
    /// Shows the stock.
    virtual void UpdateUi() {}

    bool IsEmpty() const { return _currentSlot == 0; }
    bool IsFull() const { return _currentSlot == _maxSlot; }
    int GetQuantity() const { return _currentSlot; }
    /// Does not redraw.
    void FullFill() { _currentSlot = _maxSlot; }
    void UsedItem();
    void SetCallbackItemUse(Action callback) { onUseItemCallback = std::move(callback); }

    int itemId = 0;

protected:
    int _maxSlot = 3;
    int _currentSlot = 0;

private:
    Action onUseItemCallback;

    BOOST_DESCRIBE_CLASS(ItemStorage, (Coordinate), (itemId), (_maxSlot), ())
};

}  // namespace velmora
