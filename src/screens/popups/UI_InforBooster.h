#pragma once

#include "ui/layers/AbsUICanvas.h"

namespace velmora {

/// The page that shows each booster and what it does; all of it is in its template.
class UI_InforBooster : public AbsUICanvas {
    BOOST_DESCRIBE_CLASS(UI_InforBooster, (AbsUICanvas), (), (), ())
};

}  // namespace velmora
