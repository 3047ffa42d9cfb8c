/*
 * Registers the component types of the level's display, its start banner, the pre-level popup and
 * their helpers with the engine's type list. The components' headers only forward-declare many of
 * the types their fields refer to; the includes here complete them. A new component of these
 * screens is added to the calls below.
 */
#include "screens/hud/HudComponents.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "level/staff/TrayOrderImageShow.h"
#include "screens/hud/BoosterInGame.h"
#include "screens/hud/BoosterItem.h"
#include "screens/hud/BoosterMarks.h"
#include "screens/hud/GamePlayUI.h"
#include "screens/hud/PopupStartLevel.h"
#include "screens/hud/TweenLightBulb.h"
#include "screens/hud/UI_PopupLevelInfor.h"
#include "screens/hud/dormant/UI_GamePlay.h"
#include "shell/language/LocalizeText.h"

namespace velmora {

void RegisterHudComponents(ComponentTypes& types) {
    types.Add<GamePlayUI, PopupStartLevel, BoosterInGame, BoosterMarks>();
    types.Add<UI_PopupLevelInfor, BoosterItem>();
    types.Add<TweenLightBulb, UI_GamePlay>();
}

}  // namespace velmora
