/*
 * Shows the time left of one running upgrade and keeps it current. Init ties the badge to an item
 * by id and name; after that OnCountdown hears the ticks of GlobalFunction's shared event and
 * takes just those that match both. The badge listens from OnEnable until OnDisable.
 */
#include "screens/upgrades/UpgradeCar.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/upgrades/GlobalFunction.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/UpgradeTimes.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {

void UpgradeCar::OnCreate() {
    button->onClick.Add(this, [this] {
        if (const auto catalog = UICanvasController::Instance()->ShowLayer<PopupCatalog>(UICanvasKey::CATALOG)) {
            catalog->Init(id);
        }
    });
}

void UpgradeCar::OnEnable() {
    GlobalFunction::onCountdownTimeChange().Add(this, &UpgradeCar::OnCountdown);
}

void UpgradeCar::OnDisable() {
    GlobalFunction::onCountdownTimeChange().Remove(this, &UpgradeCar::OnCountdown);
}

void UpgradeCar::Init(int itemId, int64_t count, std::string itemName) {
    id = itemId;
    name = std::move(itemName);
    text->SetText(UpgradeTimes::CountdownText(count));
    if (!icon) return;
    // The picture of the tier on its way.
    const int next = UserDataManager::GetItemTier(id) + 1;
    // An item at tier 1 gets sprites[2]; if there are just two sprites, or no entry for the id,
    // the icon keeps its picture.
    const ItemSprite* art = GameDataManager::Instance()->GetUpgradeInfoSprite().Find(id);
    if (art && next < static_cast<int>(art->sprites.size())) icon->sprite = art->sprites[next];
}

void UpgradeCar::OnCountdown(int itemId, int64_t count, const std::string& itemName) {
    if (itemId == id && itemName == name) text->SetText(UpgradeTimes::CountdownText(count));
}

}  // namespace velmora
