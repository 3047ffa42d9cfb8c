#pragma once

#include "drive/bot/Eyes.h"

namespace velmora {

class SceneObject;

/// What to tap next for the receptionist; null for nothing.
SceneObject* NextReceptionTap(const Noticed& noticed);

/// The room that the first guest at the check-in desk asks for; null when there is none.
BaseRoom* RoomAskedFor(const Noticed& noticed);

}  // namespace velmora
