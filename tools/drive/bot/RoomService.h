#pragma once

#include "drive/bot/Eyes.h"

namespace velmora {

class SceneObject;

/// What to tap next for the supervisor; null for nothing.
SceneObject* NextServiceTap(const Noticed& noticed);

}  // namespace velmora
