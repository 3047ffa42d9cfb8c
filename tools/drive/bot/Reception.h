#pragma once

#include "drive/bot/Eyes.h"

namespace velmora {

class SceneObject;

/// What to tap next for the receptionist; null for nothing.
SceneObject* NextReceptionTap(const Noticed& noticed);

/// A guest stands at the check-in desk, waiting for a room.
bool IsGuestWaitingForRoom(const Noticed& noticed);

/// The room that the first guest at the check-in desk asks for; null when there is none, or when the hotel has no
/// such room yet.
BaseRoom* RoomAskedFor(const Noticed& noticed);

}  // namespace velmora
