/*
 * Plays the reveal of finished upgrades in the hotel. DoAnimationShowNewItem starts ShowNewItem,
 * which sorts the finished items into three member lists, waits for the main menu layer, puts the
 * lobby away, zooms in and upgrades the visuals. After the flash and a pause it hands the
 * temporary visuals to FadeOutShown, which runs as a task of its own while the lobby returns. The
 * lists hold Refs, and Alive filters them at each later step, because objects can disappear during
 * the waits.
 */
#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "level/LevelScreens.h"
#include "level/map/MapController.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/ItemContainer.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "level/stations/Upgradeable.h"
#include "level/view/MenuScene.h"
#include "screens/upgrades/GlobalFunction.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr float kShowTime = 2;
// Seconds for one visual; FadeOutShown fades them one after another, so three take 1.5 seconds.
constexpr float kFadeTime = 0.5f;
constexpr float kAfterReveal = 1;

// Gives the objects that still exist at this moment, in list order; the result does not notice one
// that is destroyed later.
std::vector<Upgradeable*> Alive(const std::vector<Ref<Upgradeable>>& list) {
    std::vector<Upgradeable*> alive;
    for (const Ref<Upgradeable>& each : list) {
        if (each) alive.push_back(each.Get());
    }
    return alive;
}

}  // namespace

void GlobalFunction::DoAnimationShowNewItem() {
    StartTask(ShowNewItem());
}

Task GlobalFunction::ShowNewItem() {
    std::vector<Upgradeable*> listUpgradeObject;
    for (Upgradeable* each : Scenes::FindAll<Upgradeable>()) {
        if (each->Object().tag == Upgradeable::kTag) listUpgradeObject.push_back(each);
    }
    final.clear();
    manual.clear();
    autoShown.clear();
    const auto map = MapController::Instance();
    for (const auto& [id, tier] : listItemUpgraded) {
        // A manual machine is asked first, then an automatic one; only an item that neither holds
        // is looked up by id among the tagged objects, where several may match.
        if (ManualMachineForSupervisor* machine = map->GetManualMachineHasItemId(id)) {
            if (Upgradeable* product = machine->SpawnItemToTray(id)) manual.emplace_back(product);
        } else if (AutoMachine* machine = map->GetAutoMachineHasItemId(id)) {
            if (Upgradeable* product = machine->storage->GetFirstItemInList()) autoShown.emplace_back(product);
        } else {
            for (Upgradeable* each : listUpgradeObject) {
                if (each->id == id) final.emplace_back(each);
            }
        }
    }
    // A call during a running reveal has already refilled the three lists when it stops here, so
    // the running one works with the new contents from its next read on.
    if (std::exchange(isUpgradeSystemStartProcessing, true)) co_return;

    const auto layers = UICanvasController::Instance();
    // The wait also ends when the canvas controller is gone.
    co_await Until([&layers] { return !layers || layers->IsCurrentLayer(UICanvasKey::CANVAS_MAIN_MENU); });
    LevelScreens& screens = AppService<LevelScreens>();
    isLobbyAwayForReveal = true;
    screens.CloseLobby();
    bool arrived = false;
    MenuScene::Instance()->ZoomIn(WhileAlive(this, [&arrived] { arrived = true; }));
    co_await Until([&arrived] { return arrived; });

    screens.CloseLobby();
    map->FirstInit();
    std::vector<Upgradeable*> shown;
    for (const auto* list : {&manual, &autoShown}) {
        for (Upgradeable* visual : Alive(*list)) {
            visual->Object().SetActive(true);
            visual->Upgrade();
            shown.push_back(visual);
        }
    }
    for (Upgradeable* each : Alive(final)) each->Upgrade();

    bool flashed = false;
    Upgradeable::TweenMaterialFloat(WhileAlive(this, [&flashed] { flashed = true; }));
    co_await Until([&flashed] { return flashed; });
    // Until the flash has ended the finished items stay listed, so a further call would still find
    // them.
    if (!isNewItemDone) listItemUpgraded.clear();

    co_await Seconds(kShowTime);
    for (Upgradeable* each : Alive(final)) each->SetToDefault();
    std::vector<Ref<Upgradeable>> kept(shown.begin(), shown.end());
    StartTask(FadeOutShown(Alive(kept), Alive(manual)));
    screens.ShowLobby();
    isLobbyAwayForReveal = false;

    co_await Seconds(kAfterReveal);
    // Cleared before the event is raised, so that a listener can start the next reveal straight
    // away.
    isUpgradeSystemStartProcessing = false;
    OnTweenMaterialDone().Raise();
}

// Fades the temporary visuals out and puts them away. Those listed in `pooled` go back to the map,
// the others are only switched off.
Task GlobalFunction::FadeOutShown(std::vector<Upgradeable*> shown, std::vector<Upgradeable*> pooled) {
    std::vector<Ref<Upgradeable>> visuals(shown.begin(), shown.end());
    std::vector<Ref<Upgradeable>> toPool(pooled.begin(), pooled.end());
    for (Upgradeable* visual : Alive(visuals)) {
        visual->SetToDefault();
        if (SpriteRenderer* sprite = visual->GetSpriteRender())
            co_await FadeTo(sprite, 0, kFadeTime).SetEase(Ease::OutSine);
    }
    const auto map = MapController::Instance();
    for (Upgradeable* visual : Alive(visuals)) {
        const bool isPooled =
            std::ranges::any_of(Alive(toPool), [visual](Upgradeable* each) { return each == visual; });
        if (isPooled && map) {
            map->DeSpawnComponent(*visual);
        } else {
            visual->Object().SetActive(false);
        }
        // The fade left the alpha at 0; without this the visual would be invisible the next time
        // it is used.
        if (SpriteRenderer* sprite = visual->GetSpriteRender()) sprite->color = sprite->color.WithAlpha(1);
    }
}

}  // namespace velmora
