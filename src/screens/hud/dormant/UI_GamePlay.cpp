/*
 * Fills a layer with the gems, the coins and the number of the current level, counted from one,
 * and gives the play button the look of an ordinary or a hard level.
 */
#include "screens/hud/dormant/UI_GamePlay.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/language/LanguageManager.h"

namespace velmora {

void UI_GamePlay::StartLayer() {
    AbsUICanvas::StartLayer();
    UpdateGemCoin();
    levelButtonText->SetText(std::to_string(UserDataManager::GetCurrentLevel() + 1));

    const LevelData* level = GameDataManager::Instance()->GetCurrentLevel();
    const bool isHard = level && level->isHardLevel;
    playButton->sprite = playButtonSprite[isHard];
    // Takes the first style of the label's font whose name contains the wanted colour. If none
    // does, the label keeps its style.
    for (const TextStyle& style : LanguageManager::Instance()->GetCurrentMaterial(levelButtonText->GetFont())) {
        if (style.Name().find(isHard ? "green" : "purple") == std::string::npos) continue;
        levelButtonText->style = style;
        break;
    }
}

void UI_GamePlay::UpdateGemCoin() {
    gem->SetText(std::to_string(UserDataManager::GetGem()));
    coin->SetText(std::to_string(UserDataManager::GetCoin()));
}

}  // namespace velmora
