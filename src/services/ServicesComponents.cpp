#include "services/ServicesComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "services/analytics/FirebaseManager.h"
#include "services/dormant/FirebaseDatabaseController.h"

namespace velmora {

void RegisterServicesComponents(ComponentTypes& types) {
    types.Add<FirebaseManager, FirebaseDatabaseController>();
}

}  // namespace velmora
