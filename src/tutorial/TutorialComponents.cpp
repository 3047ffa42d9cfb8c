/*
 * Adds the tutorial manager, its overlay pop-up and the overlay's animation event to the component
 * types it is given, so that scenes can hold them.
 */
#include "tutorial/TutorialComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/TutorialAnimationEvent.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {

void RegisterTutorialComponents(ComponentTypes& types) {
    types.Add<TutorialManager, UI_TutorialPopUp, TutorialAnimationEvent>();
}

}  // namespace velmora
