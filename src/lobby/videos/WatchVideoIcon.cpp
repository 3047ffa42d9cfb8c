/*
 * Shows the lobby's video button, and decides on a press between opening the streak popup and a
 * bubble about tomorrow. Both the look and the press depend on the single-video popup's daily
 * count, not on the streak's own index.
 */
#include "lobby/videos/WatchVideoIcon.h"

#include "data/UserDataManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Image.h"
#include "lobby/videos/UI_WatchVideoLobby.h"
#include "shell/language/LanguageManager.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// The first hotel's levels before the icon shows.
constexpr int kLevelsBefore = 13;
constexpr float kFade = 0.2f;
constexpr float kTellSeconds = 4;

}  // namespace

void WatchVideoIcon::Init() {
    btnWatchVideo->onClick.RemoveAll(this);
    btnWatchVideo->onClick.Add(this, &WatchVideoIcon::OnClickButton);
}

void WatchVideoIcon::Refresh() {
    // In location 0, level 13 still hides the icon and level 14 shows it; in a later location the
    // level does not matter.
    const bool shown = UserDataManager::GetCurrentLocation() > 0 || UserDataManager::GetCurrentLevel() > kLevelsBefore;
    Object().SetActive(shown);
    btnWatchVideo->SetInteractable(shown);
    isAllowShowAds = UI_WatchVideoLobby::IsAvailableToShowAds();
    if (imgFace) imgFace->color = isAllowShowAds ? clrNormal : clrDisabled;
    if (isAllowShowAds) {
        const TrackEntryPtr current = animButton->Current(0);
        // Refresh may run many times, and setting the same animation again would start it over.
        if (!current || current->Name() != anim) animButton->SetAnimation(0, anim, true);
    } else {
        animButton->SetEmptyAnimation(0, kFade);
    }
}

void WatchVideoIcon::OnClickButton() {
    // The stored count may have changed since the last refresh, so the choice below needs a fresh
    // answer.
    Refresh();
    if (isAllowShowAds) {
        UICanvasController::Instance()->ShowLayer(UICanvasKey::WATCH_VIDEO_LOBBY_STREAK);
        return;
    }
    UI_Description::Instance()->ShowContent(Localized("video_lobby_tomorrow"), BubblePoint(Object()), kTellSeconds,
                                            true);
}

}  // namespace velmora
