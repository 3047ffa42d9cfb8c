/*
 * Shows the coming level and turns the player's answer into a start or a way out. ShowLayer picks
 * the ordinary or hard look and opens the popup for an answer, while Init fills in the mission and
 * the boosters. Play applies the boosters, runs the play action and closes; closing without
 * playing runs the exit action instead. The flag isAnswered lets Play act once per showing.
 */
#include "screens/hud/UI_PopupLevelInfor.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/GamePlayController.h"
#include "level/map/MapController.h"
#include "platform/SaveStore.h"
#include "screens/hud/BoosterItem.h"
#include "screens/hud/MissionLook.h"
#include "screens/upgrades/GlobalFunction.h"
#include "shell/language/LocalizeText.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

// Runs for unticked boosters too, so that their use is cleared. Staff and stations are set up
// again after the choice is recorded, whichever way it went. Only a ticked booster is taken from
// the player's stock.
void ApplyChoice(BoosterType type, bool isTicked) {
    if (isTicked) {
        GameDataManager::Instance()->UseBooster(type);
    } else {
        GameDataManager::Instance()->UnUseBooster(type);
    }
    if (type == BoosterType::SuperStaff) GamePlayController::Instance()->InitStaff();
    if (type == BoosterType::SuperStation) MapController::Instance()->Initialized();
    // Written with the life that the level's start takes, so that no kill parts the two (see PopupStartLevel).
    if (isTicked) UserDataManager::UpdateBoosterData(type, -1, 0);
}

}  // namespace

void UI_PopupLevelInfor::StartLayer() {
    AbsUICanvas::StartLayer();
    _info->Object().SetActive(UICanvasController::Instance()->HasLayer(UICanvasKey::BOOSTER_INFO));
    _info->onClick.Add(this, [] { UICanvasController::Instance()->ShowLayer(UICanvasKey::BOOSTER_INFO); });
    btnClose->onClick.Add(this, &UI_PopupLevelInfor::Close);
    btnPlay->onClick.Add(this, &UI_PopupLevelInfor::OnPlayButtonClick);
}

void UI_PopupLevelInfor::ShowLayer() {
    AbsUICanvas::ShowLayer();
    isAnswered = false;
    const LevelData* level = GameDataManager::Instance()->GetCurrentLevel();
    const bool isHard = level && level->isHardLevel;
    objHard->SetActive(isHard);
    // The flag serves as the index: false takes skin 0, the ordinary one, and true takes skin 1,
    // the hard one.
    btnPlay->Object().Get<Image>()->sprite = playButtonSprite[isHard];
    btnPlay->pressedSprite = playButtonPressedSprite[isHard];
    imgKhung->sprite = khungHardSprite[isHard];
    ribbon->sprite = ribbonSprite[isHard];
    txtObjective->fillColor = isHard ? colorObjectiveLevelHard : colorObjectiveLevelNormal;
    txtBooster->fillColor = isHard ? colorBoosterHard : colorBoosterNormal;
}

void UI_PopupLevelInfor::Init() {
    // Drops the actions of an earlier use. This is why SetAction has to come after Init: called
    // before, its actions would be lost here.
    SetAction({}, {});
    const auto data = GameDataManager::Instance();
    for (BoosterItem* item : _boosterItems)
        item->SetData(data->IsBoosterUnlock(item->Type()), UserDataManager::GetBoosterData(item->Type()).count);
    // Levels are counted from zero in the data, so level 0 is shown as 1.
    levelText->SetLanguageId("hud_level", UserDataManager::GetCurrentLevel() + 1);

    const LevelData* level = data->GetCurrentLevel();
    // Without a current level the mission and its conditions keep what they showed before.
    if (!level) return;
    missingKey->SetActive(level->noLeave);
    missingOrder->SetActive(level->noMissOrder);
    throwTrash->SetActive(level->noTrash);
    MissionIcons{data->GetCoinStartLevel(), keyIcon, likeIcon, happyIcon, keyRightIcon}.Show(level->missionType,
                                                                                             *mainObjective);
    mainObjectiveTitle->SetLanguageId(MissionTitleKey(level->missionType));
    mainObjectiveValue->SetText(std::to_string(level->missionValue));
}

void UI_PopupLevelInfor::SetAction(Action playButtonAction, Action exit) {
    callback = std::move(playButtonAction);
    exitAction = std::move(exit);
}

void UI_PopupLevelInfor::OnPlayButtonClick() {
    // The exchange returns the old value, so a second tap, or a tap after closing, leaves here
    // before it can spend the boosters again.
    if (std::exchange(isAnswered, true)) return;
    // A retry takes its life at once, inside the play action: then the boosters and the life are stored as one.
    AppService<SaveStore>().Transact([this] {
        GamePlayController::Instance()->CacheDataLevelOfItem();
        MapController::Instance()->CacheImageItem();
        for (const BoosterItem* item : _boosterItems) ApplyChoice(item->Type(), item->IsToggleOn());
        // Upgrades that finish from now on wait for the lobby.
        GlobalFunction::isAllowShow() = false;

        // Close runs the exit action, which is meant for leaving without playing, so it is emptied
        // before Close is called below.
        exitAction = nullptr;
        CallOnce(callback);
        Close();
    });
}

void UI_PopupLevelInfor::Close() {
    // Set before the exit action runs, so that Play can't be answered any more while the popup
    // goes away.
    isAnswered = true;
    CallOnce(exitAction);
    AbsUICanvas::Close();
}

// Valid from 0 to BoosterCount() - 1. Anything else throws, a negative index too, since the cast
// makes it a huge number.
Vec2 UI_PopupLevelInfor::GetBoosterSpeedAtIndex(int index) const {
    return _boosterItems.at(static_cast<size_t>(index))->Object().WorldPosition();
}

void UI_PopupLevelInfor::FakeUseBoosterIndex(int index) {
    _boosterItems.at(static_cast<size_t>(index))->FakeUseBooster();
}

Vec2 UI_PopupLevelInfor::GetPlayButtonPosition() const {
    return btnPlay->Object().WorldPosition();
}

}  // namespace velmora
