#pragma once

#include "ui/dormant/popups/PopupController.h"

namespace velmora {

/// The menu's popup stack, which can also restart the hotel at a chosen level.
class PopupControllerInMenu : public PopupController {
public:
    /// `level` counts from 1.
    void Reload(int level);

private:
    BOOST_DESCRIBE_CLASS(PopupControllerInMenu, (PopupController), (), (), ())
};

}  // namespace velmora
