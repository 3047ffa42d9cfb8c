#pragma once

#include "drive/Session.h"

namespace velmora {

/// In the open catalogue, buys the recommended upgrades that the wallet pays for, one after another, as long as the
/// catalogue recommends one; adds each to `bought`. True when it bought anything. The catalogue stays open.
bool Shop(Session& session, int& bought);

/// The item's tier in the save of the current hotel, read without making a record for it.
int SavedTier(int item);

}  // namespace velmora
