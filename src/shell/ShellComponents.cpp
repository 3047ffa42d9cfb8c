/*
 * Adds the shell's components to the given registry in groups: sound, clock, language, loading,
 * and a last group that includes the empty remote configuration controller.
 */
#include "shell/ShellComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "shell/audio/AudioAssistant.h"
#include "shell/audio/ButtonSound.h"
#include "shell/audio/MuteButton.h"
#include "shell/audio/dormant/SoundManager.h"
#include "shell/clock/TimeManager.h"
#include "shell/dormant/AutoGarbageCollect.h"
#include "shell/dormant/LoopMaterial.h"
#include "shell/dormant/ServiceSettings.h"
#include "shell/language/LanguageManager.h"
#include "shell/language/LocalizeText.h"
#include "shell/loading/DontDestroyOnLoad.h"
#include "shell/loading/Loading.h"

namespace velmora {

void RegisterShellComponents(ComponentTypes& types) {
    // SimpleAudio and BgmAudio have no include of their own here: SoundManager.h brings in
    // BgmAudio.h, which brings in SimpleAudio.h.
    types.Add<AudioAssistant, ButtonSound, MuteButton, SoundManager, SimpleAudio, BgmAudio>();
    types.Add<TimeManager>();
    types.Add<LanguageManager, LocalizeText>();
    types.Add<DontDestroyOnLoad, Loading>();
    types.Add<AutoGarbageCollect, LoopMaterial, EmptyRemoteConfigController>();
}

}  // namespace velmora
