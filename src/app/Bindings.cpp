#include "app/Bindings.h"

#include "engine/core/Application.h"

namespace velmora {

void BindFloors() {}

}  // namespace velmora
