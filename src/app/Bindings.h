#pragma once

namespace velmora {

/// Connects what the lower floors announce or ask for to the floors above them.
void BindFloors();

}  // namespace velmora
