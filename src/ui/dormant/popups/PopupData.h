#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace velmora {

/// The templates of the `PopupController`'s popups, each with a `BasePopup`.
struct PopupData {
    ObjectTemplate notificationPrefab;
};
BOOST_DESCRIBE_STRUCT(PopupData, (), (notificationPrefab))

}  // namespace velmora
