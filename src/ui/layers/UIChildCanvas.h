#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Keeps an inner canvas or a particle effect a fixed step above its layer, wherever that lies in the stack. The layer
/// lists it in `childOrders`.
class UIChildCanvas : public Component {
public:
    void ResetOrder(int parentOrder);

    int addOrder = 0;

private:
    BOOST_DESCRIBE_CLASS(UIChildCanvas, (Component), (addOrder), (), ())
};

}  // namespace velmora
