#pragma once

#include "engine/render/DrawOrder.h"
#include "engine/render/EffectAtlas.h"

namespace velmora {

/// Turns the scenes as they stand into a draw list. It needs no window.
class FramePainter {
public:
    const DrawList& Paint() {
        list.Clear();
        for (const DrawItem& item : order.Collect()) painter.Paint(item);
        return list;
    }

    EffectAtlas effects;

private:
    DrawOrder order;
    DrawList list;
    Painter painter{list, effects};
};

}  // namespace velmora
