/*
 * Enters the component types of the services in the registry it is given, in five Add calls that
 * each take one or more types. The types from the dormant folders are registered along with the
 * rest. LocalizeData has no header of its own name above and arrives through one of the others, so
 * take care when removing an include.
 */
#include "services/ServicesComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/attribution/AdjustSdkManager.h"
#include "services/dormant/FirebaseDatabaseController.h"
#include "services/dormant/NotificationManager.h"
#include "services/notifications/NotificationController.h"
#include "services/settings/LocalizeElement.h"
#include "services/settings/UI_Localize.h"
#include "services/settings/UI_Setting.h"
#include "services/settings/dormant/UI_TermOfUse.h"
#include "services/social/FacebookManager.h"
#include "services/social/InAppReviewManager.h"
#include "services/store/InAppPurchaseController.h"

namespace velmora {

void RegisterServicesComponents(ComponentTypes& types) {
    types.Add<UI_Setting, UI_Localize, LocalizeData, LocalizeElement, UI_TermOfUse>();
    types.Add<FirebaseManager, FirebaseDatabaseController>();
    types.Add<AdjustSdkManager, AdManager>();
    types.Add<InAppReviewManager, FacebookManager, NotificationController, NotificationManager>();
    types.Add<InAppPurchaseController>();
}

}  // namespace velmora
