#include "app/Bindings.h"

#include "app/DayChangeHandlers.h"
#include "engine/core/Application.h"

namespace velmora {

void BindFloors() {
    AddDayChangeHandlers();
}

}  // namespace velmora
