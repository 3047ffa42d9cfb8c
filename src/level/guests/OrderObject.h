#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Image;

/// The picture of an order, as bubbles show it.
class OrderObject : public Component {
public:
    void SetOrderId(int id);

    int orderId = 0;
    Ref<Image> imgOrder;

private:
    BOOST_DESCRIBE_CLASS(OrderObject, (Component), (imgOrder), (), ())
};

}  // namespace velmora
