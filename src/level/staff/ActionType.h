#pragma once

namespace velmora {

/// Why a visit to a spot came to nothing.
enum class ActionType { OnCoolDown, FullHand, Wrong, NoRoom };

}  // namespace velmora
