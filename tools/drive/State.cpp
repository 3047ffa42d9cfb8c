/*
 * Gathers what the game currently holds into one JSON object, for whoever drives it from outside.
 * Each helper fills its own keys in the shared object, and none reads what another has written.
 * Managers, the save and the level come and go as the game moves between splash, lobby and play,
 * so many keys are first set to null or an empty collection and filled only when their source
 * exists. A reader thus finds the same top-level keys at any stage.
 */
#include "drive/State.h"

#include <cmath>

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "data/wallet/RewardKinds.h"
#include "engine/assets/Read.h"
#include "engine/scene/Scenes.h"
#include "level/GamePlayController.h"
#include "level/guests/GuestFactory.h"
#include "lobby/UI_Lobby.h"
#include "lobby/chests/ChapterChestController.h"
#include "lobby/chests/RewardBox.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopStore.h"
#include "screens/sales/PopUpSaleIcon.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/sales/UI_PopUpSale.h"
#include "shell/loading/Loading.h"
#include "shell/preferences/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

void ReadScenes(Json& state) {
    // The first loaded scene is taken as the main one and the second as the hotel's. With a single
    // scene loaded, hotelScene is null.
    const std::vector<std::string> names = Scenes::LoadedNames();
    state["scene"] = names.empty() ? Json() : Json(names[0]);
    state["hotelScene"] = names.size() < 2 ? Json() : Json(names[1]);
    state["loading"] = Loading::Instance() && Loading::Instance()->IsShowing();
}

void ReadLayers(Json& state) {
    // The array is put in place before the controller is looked up, so without one the answer is
    // an empty list, not a missing key.
    Json& keys = state["layers"] = Json::array();
    if (const auto layers = UICanvasController::Instance()) {
        for (const AbsUICanvas* layer : layers->OpenLayers()) keys.push_back(EnumName(layer->layerKey));
    }
}

void ReadSave(Json& state) {
    // Lives come from their own manager and not through the check below, so they can be a number
    // while the save's fields are still null.
    state["lives"] = LivesManager::Instance() ? Json(LivesManager::Instance()->Lives()) : Json();
    for (const char* field : {"hotel", "passed", "coins", "gems"}) state[field] = nullptr;
    if (!UserDataManager::IsLoaded()) return;
    state["hotel"] = UserDataManager::GetCurrentLocation();
    state["passed"] = UserDataManager::GetCurrentLevel();
    state["coins"] = UserDataManager::GetCoin();
    state["gems"] = UserDataManager::GetGem();
}

void ReadUpgrades(Json& state) {
    state["tiers"] = Json::object();
    state["upgrading"] = Json::array();
    if (!UserDataManager::IsLoaded()) return;
    // Hotel ids here are one above the current location: location 0 looks up hotel 1. The tiers
    // are keyed by the upgrade's id as text, since JSON object keys are strings.
    for (const Upgrade& upgrade : UserDataManager::GetHotelById(UserDataManager::GetCurrentLocation() + 1)->upgrades) {
        state["tiers"][std::to_string(upgrade.id)] = upgrade.tier;
        if (upgrade.upgrading) state["upgrading"].push_back(upgrade.id);
    }
}

void ReadBoosters(Json& state) {
    state["boosters"] = Json::object();
    if (!UserDataManager::IsLoaded()) return;
    // Walks the table of kinds and not what the player owns, so a kind with a count of zero is
    // listed too.
    for (const BoosterRewards& kind : kBoosterRewards) {
        const Booster booster = UserDataManager::PeekBoosterData(kind.type);
        state["boosters"][std::string(EnumName(kind.type))] = {{"count", booster.count}, {"tokens", booster.tokens}};
    }
}

void ReadLevel(Json& state) {
    state["gameState"] = state["level"] = state["tutorial"] = nullptr;
    // Read before the checks on the level below, so that a tutorial running outside a level is
    // reported as well.
    if (const auto tutorials = TutorialManager::Instance(); tutorials && tutorials->currentTutorial) {
        state["tutorial"] = tutorials->currentTutorial->id;
    }
    const Ref<GamePlayController> level = GamePlayController::Instance();
    if (!level) return;
    state["gameState"] = EnumName(level->gameState);
    // In the Default state the level's details are not read: gameState is given, but level stays
    // null.
    if (level->gameState == GameState::Default) return;
    state["level"] = {
        {"mission", EnumName(level->Level().missionType)},
        {"target", level->Level().missionValue},
        {"progress", level->MissionProgress()},
        {"earned", level->Results().ValueOf(MissionType::Coin)},
        {"secondsLeft", level->SecondsLeft()},
        {"guests", level->GuestsToCome()},
        {"boosters", Json::array()},
        {"asked", level->guestFactory->RoomsAskedFor()},
        {"roomTypes", Json::object()},
    };
    const GameDataManager& data = *GameDataManager::Instance();
    for (const BoosterRewards& kind : kBoosterRewards) {
        // These are the boosters in use in this level, whereas the top-level boosters tell how
        // many the player holds.
        if (data.IsBoosterUsing(kind.type)) state["level"]["boosters"].push_back(EnumName(kind.type));
    }
    for (const OrderData* type : data.GetAllCheckInOrder()) {
        // Counts, for each type of check-in order, the rooms that are unlocked: if it lists rooms
        // 1, 2 and 3 and only 1 and 3 are unlocked, the value is 2.
        state["level"]["roomTypes"][std::to_string(type->id)] =
            std::ranges::count_if(type->productId, [&](int room) { return data.IsItemUnlock(room); });
    }
}

/// The opened chests of the hotel, and the bar as it stands.
void ReadChests(Json& state) {
    state["chests"] = nullptr;
    const auto data = GameDataManager::Instance();
    UI_Lobby* lobby = UI_Lobby::Instance();
    if (!data || !lobby) return;
    Json opened = Json::array();
    for (const ChapterChest& chest : data->GetListChapterChest()) {
        // Whether a chest was opened is kept in the preferences under a key made from its level;
        // only the value 1 counts as opened.
        if (PlayerPrefs::GetInt(ChapterChestController::GetKeyLevel(chest.level)) == 1) opened.push_back(chest.level);
    }
    const ChapterChestController& bar = lobby->Chests();
    Json fills = Json::array();
    // Rounded to three decimals, so that a third reads 0.333. The position in this array is the
    // segment's number.
    for (int segment = 0; segment < 5; ++segment) fills.push_back(std::round(bar.Fill(segment) * 1000) / 1000);
    Json shown = Json::array();
    for (int i = 0; i < 4; ++i) {
        const RewardBox& box = bar.Box(i);
        // Inactive boxes are left out, so a position in this list does not tell which of the four
        // boxes it was.
        if (box.Object().IsActive()) shown.push_back(box.level);
    }
    state["chests"] = {
        {"opened", opened}, {"bar", fills}, {"shown", shown}, {"twoPart", bar.IsTwoPart()}, {"updated", bar.isUpdated}};
}

/// The sale pack on show, the running count-downs with the pack of each lobby icon, and the packs bought or over.
void ReadSales(Json& state) {
    const auto layers = UICanvasController::Instance();
    UI_PopUpSale* popup = layers ? layers->GetLayer<UI_PopUpSale>() : nullptr;
    // The pack is asked for only while the popup's layer is found; otherwise shown stays null and
    // asking is false.
    const ShopBankDataSpecialPack* shown = popup ? UI_PopUpSale::dataToShow() : nullptr;
    Json icons = Json::array(), bought = Json::array(), done = Json::array();
    if (const auto manager = PopUpSaleManager::Instance()) {
        for (const Ref<PopUpSaleIcon>& icon : manager->Icons()) {
            // An icon counts only if it is active and has a pack, which also keeps the id from
            // being read through a null pointer.
            if (icon->Object().IsActive() && icon->DataToShow()) icons.push_back(icon->DataToShow()->id);
        }
    }
    // This loop stands outside the check for the manager, so bought and finished packs are listed
    // even when there is none. One pack may appear in both lists.
    for (const auto& pack : PopUpSaleManager::Packs()) {
        if (PopUpSaleManager::IsThisPackBought(pack->id)) bought.push_back(pack->id);
        if (PopUpSaleManager::IsThisPackDone(pack->id)) done.push_back(pack->id);
    }
    state["sales"] = {{"shown", shown ? Json(shown->id) : Json()},
                      {"asking", popup && popup->IsAskingToLeave()},
                      {"counting", PopUpSaleManager::ListIdPackCounting()},
                      {"icons", icons},
                      {"bought", bought},
                      {"done", done}};
}

/// What the game has asked of the store and the ad network in this run.
void ReadRequests(Json& state) {
    // Casting to a reference throws std::bad_cast if a service is not the desktop one, so a wrong
    // setup ends in an error and not in false counts.
    state["requests"] = {
        {"purchases", dynamic_cast<const DesktopStore&>(AppService<StoreService>()).purchasesAsked},
        {"videos", dynamic_cast<const DesktopAds&>(AppService<AdService>()).rewardedShowsAsked},
    };
}

}  // namespace

// The session is needed only for its error count; the rest comes from the game's own managers and
// services. The game must be running, since the requests are read from its services without a
// check.
Json ReadState(const Session& session) {
    Json state;
    ReadScenes(state);
    ReadLayers(state);
    ReadLevel(state);
    ReadSave(state);
    ReadUpgrades(state);
    ReadBoosters(state);
    ReadChests(state);
    ReadSales(state);
    ReadRequests(state);
    state["infiniteLives"] = LivesManager::Instance() && LivesManager::Instance()->HasInfiniteLives();
    state["errors"] = session.Errors();
    return state;
}

}  // namespace velmora
