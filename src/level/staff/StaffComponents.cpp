/*
 * Makes the staff's component types known to the engine's type registry. Staff.h only
 * forward-declares several types that its described members refer to, so their headers are
 * included here, where the registration templates are instantiated.
 */
#include "level/staff/StaffComponents.h"

#include "engine/input/TouchArea.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/staff/Receptionist.h"
#include "level/staff/StaffTalkContent.h"
#include "level/staff/StaffTalkContentListener.h"
#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"
#include "level/staff/Tray.h"
#include "level/staff/TrayOrderImageShow.h"
#include "level/timers/TimeCircle.h"

namespace velmora {

// Staff itself is not listed, only its two concrete kinds.
void RegisterStaffComponents(ComponentTypes& types) {
    types.Add<Supervisor, Receptionist, Tray, TrayOrderImageShow, TickLocation>();
    types.Add<StaffTalkContent, StaffTalkContentListener>();
}

}  // namespace velmora
