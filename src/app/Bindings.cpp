/*
 * Fills the hooks through which other parts of the game reach the lobby, shop, tutorial and
 * analytics. BindFloors runs in the Game constructor, after the component types are registered and
 * before the first scene is loaded. The lobby, store and tutorial hooks therefore look up their
 * target at each call instead of capturing it here.
 */
#include "app/Bindings.h"

#include "app/DayChangeHandlers.h"
#include "app/GameScreens.h"
#include "data/UserDataEvents.h"
#include "data/lives/LivesManager.h"
#include "engine/core/Application.h"
#include "lobby/UI_Lobby.h"
#include "screens/results/LobbyHandOff.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/shop/ShopData.h"
#include "screens/upgrades/UpgradeLobby.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/store/InAppPurchaseController.h"
#include "tutorial/TutorialManager.h"
#include "ui/ShopDoor.h"

namespace velmora {
namespace {

// The null owner marks these handlers as tied to no component, unlike the start button's, which
// passes its scene.
void BindAnalytics() {
    UserDataEvents& events = AppState<UserDataEvents>();
    events.onLogEvent.Add(nullptr, [](std::string_view name) { AnalyticHelper::LogEvent(name); });
    events.onLogCurrencyEvent.Add(nullptr, [](std::string_view name, std::string_view source, int amount) {
        AnalyticHelper::LogEvent(name, "source", source, "amount", amount);
    });
}

// A lobby can open and close during a run, so no hook keeps a pointer to one. While it is closed,
// both car calls do nothing.
void BindUpgradeLobby() {
    UpgradeLobby& lobby = AppState<UpgradeLobby>();
    lobby.isOpen = [] { return UI_Lobby::Instance() != nullptr; };
    lobby.initUpgradeCar = [](int id, int64_t count, std::string name) {
        if (UI_Lobby* open = UI_Lobby::Instance()) open->InitUpgradeCar(id, count, std::move(name));
    };
    lobby.destroyUpgradeCar = [](int id) {
        if (UI_Lobby* open = UI_Lobby::Instance()) open->DestroyUpgradeCar(id);
    };
    // The null test comes first, so a closed lobby counts as not busy.
    lobby.isBusy = [] { return UI_Lobby::Instance() && UI_Lobby::Instance()->IsBusyBeforeUpgrades(); };
}

void BindLobbyHandOff() {
    // The action goes into a slot reached through the class, so it can be set while no lobby is
    // open; a later action replaces an earlier one.
    AppState<LobbyHandOff>().setOnCheckPopupToShowDone = [](Action action) {
        UI_Lobby::OnCheckPopupToShowDone() = std::move(action);
    };
}

void BindStore() {
    PopUpSaleManager::SetProductGrants();
    // Ready needs both a controller and its finished initialization; with no controller the answer
    // is false.
    AppState<ShopDoor>().isStoreReady = [] {
        const InAppPurchaseController* store = InAppPurchaseController::Find();
        return store && store->IsInitialized();
    };
    ShopPacks::SetGrants();
}

void BindTutorial() {
    TutorialLink& link = AppState<TutorialLink>();
    link.isHavingTut = [] {
        const auto manager = TutorialManager::Instance();
        return manager && manager->IsHavingTut();
    };
    // Without a manager the request is dropped, not kept for later.
    link.requestTut = [](TutPositionShow place) {
        if (const auto manager = TutorialManager::Instance()) manager->RequestTut(place);
    };
}

}  // namespace

void BindFloors() {
    AddDayChangeHandlers();
    BindAnalytics();
    BindUpgradeLobby();
    BindTutorial();
    BindLobbyHandOff();
    BindStore();
    // Registered under the interface, so the level asks for LevelScreens and never names
    // GameScreens.
    Application::Current().Provide<LevelScreens>(std::make_shared<GameScreens>());
    AppState<UserDataEvents>().onInfiniteLives.Add(
        nullptr, [](int minutes) { LivesManager::Instance()->GiveInifinite(minutes); });
}

}  // namespace velmora
