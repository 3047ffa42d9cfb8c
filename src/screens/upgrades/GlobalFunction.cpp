/*
 * Counts down running upgrades, applies the new tier when one ends and brings up the delivery
 * popup. Init rebuilds the countdowns from the saved records; each then runs through Countdown to
 * Finish, which saves, tells the listeners and asks for a delivery check. listUpgrading holds the
 * ids still counting, listCoroutine their tasks by tag, and listItemUpgraded the finished items.
 * The popup waits until the lobby is idle, with one such wait at a time.
 */
#include "screens/upgrades/GlobalFunction.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/async/Wait.h"
#include "level/GamePlayController.h"
#include "level/view/MenuScene.h"
#include "screens/upgrades/PopupDelivery.h"
#include "screens/upgrades/UpgradeLobby.h"
#include "screens/upgrades/UpgradeTimes.h"
#include "shell/clock/TimeManager.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

// Events and switches that the static accessors hand out by reference, so callers can subscribe or
// set a flag without holding a GlobalFunction.
struct Shared {
    GlobalFunction::CountdownEvent onCountdownTimeChange;
    GlobalFunction::CompleteEvent onComplete;
    Event<> onTweenMaterialDone;
    bool isAllowShow = true;
    bool isSkipDelivery = false;
};

Shared& State() {
    return AppState<Shared>();
}

const ItemData* FindItem(int id) {
    for (const ItemData* item : GameDataManager::Instance()->GetListItem()) {
        if (item->id == id) return item;
    }
    return nullptr;
}

/// The lobby with nothing going on, and not at the end of a level that is still on its way back.
bool IsLobbyReached() {
    const GameState state = GamePlayController::Instance()->gameState;
    const auto menu = MenuScene::Instance();
    const bool reached = state == GameState::Default || (state == GameState::End && menu && menu->isActive);
    return reached && !AppState<UpgradeLobby>().IsBusy();
}

}  // namespace

GlobalFunction::CountdownEvent& GlobalFunction::onCountdownTimeChange() {
    return State().onCountdownTimeChange;
}

GlobalFunction::CompleteEvent& GlobalFunction::onComplete() {
    return State().onComplete;
}

Event<>& GlobalFunction::OnTweenMaterialDone() {
    return State().onTweenMaterialDone;
}

bool& GlobalFunction::isAllowShow() {
    return State().isAllowShow;
}

bool& GlobalFunction::isSkipDelivery() {
    return State().isSkipDelivery;
}

// Joins name and id into the key of a countdown, such as "Oven12" for id 12. Starting, finishing
// and updating must use the same name, or the entry is not found.
std::string GlobalFunction::Tag(int id, const std::string& name) {
    return fmt::format("{}{}", name, id);
}

void GlobalFunction::Reset() {
    listItemUpgraded.clear();
    // Killed before the list is cleared, as the handles are the only way to stop them; left
    // running, they would count beside the new ones that Init starts.
    for (const CoroutineWithTag& entry : listCoroutine) entry.handle.Kill();
    listCoroutine.clear();
    Init();
}

void GlobalFunction::Init() {
    isInit = false;
    isNewItemDone = false;
    const UpgradeLobby& lobby = AppState<UpgradeLobby>();
    const bool hasLobby = lobby.IsOpen();
    listUpgrading.clear();
    const DateTime now = TimeManager::GetNow();
    bool anyFinished = false;
    for (const Upgrade& record : UserDataManager::GetUpgradingInfo()) {
        const ItemData* item = FindItem(record.id);
        // A saved upgrade whose item is no longer in the game data is passed over and gets no
        // countdown.
        if (!item) continue;
        const int64_t left = UpgradeTimes::SecondsLeft(*item, record, now);
        if (left <= 0) {
            // It ended while the game was closed: applied quietly, it waits for the delivery check.
            SetUpgraded(record.id, record.tier + 1);
            anyFinished = true;
            continue;
        }
        // Listed before the countdown is created, so that CreateCoroutineCountdown finds the id
        // already counting and does not make a second car for it.
        listUpgrading.push_back(record.id);
        CreateCoroutineCountdown(record.id, left, item->name);
        if (hasLobby) lobby.initUpgradeCar(record.id, left, item->name);
    }
    if (anyFinished || !listUpgrading.empty()) UserDataManager::LocalSave();
    isInit = true;
}

void GlobalFunction::SetUpgraded(int id, int tier) {
    const ItemData* item = FindItem(id);
    // Caps the tier at the last entry of the item's table: with 4 entries the highest is 3, so a
    // request for 4 stores 3. For an unknown item the tier is taken as given.
    const int last = item ? static_cast<int>(item->upgradeInfo.size()) - 1 : tier;
    const int reached = std::min(tier, last);
    UserDataManager::SetUpgraded(id, reached);
    // Keeps one entry per item, so one that finishes twice before its delivery appears once, with
    // the newer tier.
    const auto entry = std::ranges::find(listItemUpgraded, id, &std::pair<int, int>::first);
    if (entry != listItemUpgraded.end()) {
        entry->second = reached;
    } else {
        listItemUpgraded.emplace_back(id, reached);
    }
}

bool GlobalFunction::IsCounting(int id) const {
    return std::ranges::find(listUpgrading, id) != listUpgrading.end();
}

void GlobalFunction::CreateCoroutineCountdown(int id, int64_t count, const std::string& name) {
    // A count of 0 means finish now, so the id is not listed and gets no car.
    if (count != 0 && !IsCounting(id)) {
        listUpgrading.push_back(id);
        if (const UpgradeLobby& lobby = AppState<UpgradeLobby>(); lobby.IsOpen()) lobby.initUpgradeCar(id, count, name);
    }
    const std::string tag = Tag(id, name);
    RoutineHandle handle = StartTask(Countdown(id, count, name));
    // A countdown that already ended inside StartTask has been through Finish, and storing it now
    // would leave an entry that nothing removes.
    if (handle.IsRunning()) listCoroutine.push_back({handle, tag});
}

Task GlobalFunction::Countdown(int id, int64_t count, std::string name) {
    while (count > 0) {
        // Lowered before it is announced: a count of 3 reports 2, 1 and 0, a second apart, and
        // Finish follows one second after the 0.
        --count;
        onCountdownTimeChange().Raise(id, count, name);
        co_await Seconds(1);
    }
    Finish(id, name);
}

void GlobalFunction::Finish(int id, const std::string& name) {
    // Removed ahead of the check below, so the entry goes even when the upgrade was finished
    // elsewhere.
    std::erase_if(listCoroutine, [tag = Tag(id, name)](const CoroutineWithTag& entry) { return entry.tag == tag; });
    // Only an upgrade that still runs is finished: one that a speed-up or a reload has finished already is not
    // finished a second time.
    const Upgrade record = UserDataManager::GetUpgradeInfoById(id);
    if (!record.upgrading) return;
    // The tier is stored and saved before onComplete is raised, so listeners already read the new
    // one.
    SetUpgraded(id, record.tier + 1);
    UserDataManager::LocalSave();
    if (IsCounting(id)) {
        std::erase(listUpgrading, id);
        if (const UpgradeLobby& lobby = AppState<UpgradeLobby>(); lobby.IsOpen()) lobby.destroyUpgradeCar(id);
    }
    onComplete().Raise(id, name);
    isNewItemDone = true;
    CheckShowDeliveryPopup();
}

// Replaces the countdown of an upgrade whose time has changed. A positive count only says that it
// goes on, the real time being worked out again from the record; 0 finishes it through the usual
// path.
void GlobalFunction::UpdateCountdown(int id, const std::string& name, int64_t count) {
    const std::string tag = Tag(id, name);
    std::erase_if(listCoroutine, [&tag](const CoroutineWithTag& entry) {
        if (entry.tag != tag) return false;
        // The old task is stopped as its entry goes, otherwise two countdowns would report for one
        // item.
        entry.handle.Kill();
        return true;
    });
    if (count > 0) {
        const Upgrade record = UserDataManager::GetUpgradeInfoById(id);
        // One that has finished meanwhile is not started again.
        if (!record.upgrading) return;
        const ItemData* item = FindItem(id);
        count = item ? std::max<int64_t>(0, UpgradeTimes::SecondsLeft(*item, record, TimeManager::GetNow())) : 0;
    }
    CreateCoroutineCountdown(id, count, name);
}

void GlobalFunction::CheckShowDeliveryPopup() {
    // Several upgrades may end during a single wait; the waiting check covers them all, as it
    // reads the list only afterwards.
    if (listItemUpgraded.empty() || !isAllowShow() || isDeliveryCheckWaiting) return;
    StartTask(ShowDeliveryWhenReady());
}

Task GlobalFunction::ShowDeliveryWhenReady() {
    isDeliveryCheckWaiting = true;
    co_await Until([this] { return IsLobbyReached() && !isLobbyAwayForReveal; });
    isDeliveryCheckWaiting = false;
    // Checked again because the wait can be long: a Reset may have emptied the list, or showing
    // may have been switched off.
    if (listItemUpgraded.empty() || !isAllowShow()) co_return;

    const auto layers = UICanvasController::Instance();
    // With the popup already open, the last finished item joins it instead of opening a second
    // one.
    if (layers->IsCurrentLayer(UICanvasKey::POPUP_DELIVERY)) {
        const auto [id, tier] = listItemUpgraded.back();
        if (auto* popup = dynamic_cast<PopupDelivery*>(layers->GetLayer(UICanvasKey::POPUP_DELIVERY))) {
            popup->AddItem(id, tier, WhileAlive(this, [this] { isNewItemDone = false; }));
        }
        co_return;
    }
    isNewItemDone = false;
    // Reading the flag also clears it, so a skip holds for one delivery only.
    if (std::exchange(isSkipDelivery(), false)) {
        DoAnimationShowNewItem();
        co_return;
    }
    const Ref<PopupDelivery> popup = layers->IsCurrentLayer(UICanvasKey::CATALOG)
                                         ? layers->ShowLayer<PopupDelivery>(UICanvasKey::POPUP_DELIVERY)
                                         : layers->ShowLayerToQueueCache<PopupDelivery>(UICanvasKey::POPUP_DELIVERY);
    if (popup) popup->Init(listItemUpgraded, WhileAlive(this, [this] { DoAnimationShowNewItem(); }));
}

}  // namespace velmora
