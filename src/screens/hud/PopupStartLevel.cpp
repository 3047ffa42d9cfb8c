/*
 * Runs the banner between loading a level and playing it. Init fills it from the current level and
 * calls MoveDown, whose timeline ends in OnFaded, and only there does the level start.
 * GamePlayController must therefore hold its level before Init is called.
 */
#include "screens/hud/PopupStartLevel.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "level/GamePlayController.h"
#include "level/TutorialLink.h"
#include "platform/SaveStore.h"
#include "screens/hud/MissionLook.h"
#include "shell/language/LocalizeText.h"

namespace velmora {
namespace {

constexpr Vec2 kAboveScreen{0, 700};
constexpr float kReceptionistX = -238;
constexpr float kMoveTime = 0.5f;
constexpr float kFadeStart = 2;

}  // namespace

void PopupStartLevel::Init() {
    // OnFaded leaves the canvas switched off and transparent, so both are undone before the banner
    // shows again.
    canvasGroup->Object().SetActive(true);
    canvasGroup->alpha = 1;
    startBar->SetLocalPosition(kAboveScreen);

    const auto data = GameDataManager::Instance();
    const LevelData& level = GamePlayController::Instance()->Level();
    lineBar->SetActive(level.noLeave || level.noMissOrder || level.noTrash);
    missingKeyObj->SetActive(level.noLeave);
    missingOrderObj->SetActive(level.noMissOrder);
    throwTrashObj->SetActive(level.noTrash);

    // The icons are matched by position to the fields of MissionIcons, so their order matters. The
    // coin comes from the game data, the others from this component.
    MissionIcons{data->GetCoinStartLevel(), keyIcon, likeIcon, happyIcon, rightKeyIcon}.Show(level.missionType,
                                                                                             *mainObjective);
    mainMissionText->SetLanguageId(MissionTitleKey(level.missionType));
    mainMissionTextValue->SetLanguageId(MissionValueKey(level.missionType), level.missionValue);
    MoveDown();
}

void PopupStartLevel::MoveDown() {
    // An earlier run is stopped first, so that two timelines don't move the same bar and both go
    // on to start the level.
    timeline.Kill();
    // The bar drops until 0.5 s and the receptionist slides in until 1 s. The banner then rests
    // until 2 s and has faded at 2.5 s.
    timeline = Sequence(this)
                   .Append(LocalMoveTo(startBar, Vec2(0), kMoveTime))
                   .Append(MoveXTo(receptionist, Space::Local, kReceptionistX, kMoveTime))
                   .Insert(kFadeStart, FadeTo(canvasGroup, 0, kMoveTime))
                   .OnComplete(this, &PopupStartLevel::OnFaded);
}

void PopupStartLevel::OnFaded() {
    startBar->SetLocalPosition(kAboveScreen);
    canvasGroup->Object().SetActive(false);
    // The boosters that the pre-level popup took at Play reach the disk with the life, also when infinite lives
    // take none: a level is started with both paid for, or neither.
    AppService<SaveStore>().Transact([] {
        GamePlayController::Instance()->StartGame();
        TutorialLink::RequestTut(TutPositionShow::INGAME);
        LivesManager::Instance()->ConsumeLife();
        // Saved last, so that it includes what the calls above changed.
        UserDataManager::LocalSave();
    });
}

}  // namespace velmora
