#pragma once

#include "drive/Session.h"

namespace velmora {

struct Purchases {
    int all = 0;
    /// Of those, the ones bought while the catalogue recommended nothing.
    int offPath = 0;
};

/// In the open catalogue, buys the recommended upgrade while the wallet pays for it, one after another; while the
/// catalogue recommends nothing, the cheapest that the wallet pays for. Counts each in `bought`, and is true when it
/// bought anything. The catalogue stays open.
bool Shop(Session& session, Purchases& bought);

/// The item's tier in the save of the current hotel, read without making a record for it.
int SavedTier(int item);

}  // namespace velmora
