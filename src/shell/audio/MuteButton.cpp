/*
 * A tap clicks, turns the stored switch over and then shows the object for its new state. The same
 * update runs whenever the component is enabled, so an AudioAssistant must exist by then.
 */
#include "shell/audio/MuteButton.h"

#include "engine/widgets/Button.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {

void MuteButton::Check(const ContentNode& at) const {
    if (!Object().Get<Button>()) at.Fail("expected a Button on the same object");
}

void MuteButton::OnCreate() {
    btnClicker = Object().Get<Button>();
    btnClicker->onClick.Add(this, &MuteButton::OnClickMuteButton);
}

void MuteButton::OnClickMuteButton() {
    AudioAssistant::Shot(NameSound::UI_Touch);
    const Ref<AudioAssistant> audio = AudioAssistant::Instance();
    // Both calls flip their flag at once, so the label is right even while the music still fades.
    typeVolumeButton == TypeVolumeButton::SFX ? audio->MuteSFX() : audio->MuteMusic();
    UpdateLable();
}

void MuteButton::UpdateLable() {
    const Ref<AudioAssistant> audio = AudioAssistant::Instance();
    const bool off = typeVolumeButton == TypeVolumeButton::SFX ? audio->IsSfxOff() : audio->IsMusicOff();
    objOn->SetActive(!off);
    objOff->SetActive(off);
}

}  // namespace velmora
