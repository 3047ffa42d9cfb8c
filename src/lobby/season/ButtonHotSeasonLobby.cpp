/*
 * Binds the season button's click and keeps its countdown blank.
 */
#include "lobby/season/ButtonHotSeasonLobby.h"

#include "engine/widgets/Text.h"

namespace velmora {

void ButtonHotSeasonLobby::Init() {
    // Removed first, so that a repeated Init leaves one handler.
    btnHotSeason->onClick.RemoveAll(this);
    btnHotSeason->onClick.Add(this, &ButtonHotSeasonLobby::OnClickButton);
}

void ButtonHotSeasonLobby::UpdatePerSecond() {
    txtCountdown->SetText("");
}

}  // namespace velmora
