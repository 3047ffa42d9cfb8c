/*
 * Builds a list of upgrade rows, keeps one of them open in the detail tab, and moves a saved
 * cursor along the hotel's recommended order. Init starts the Build coroutine, which makes the
 * rows, marks the recommendation, selects a row and then connects the toggles. Purchases come back
 * through OnBought and finished upgrades through the GlobalFunction event; both end in
 * SetRecommendOrder, so the mark follows the cursor. The lobby check is static and decides from
 * per-run state and saved records whether to open the popup at all.
 */
#include "screens/upgrades/PopupCatalog.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/async/Wait.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "level/TutorialLink.h"
#include "level/map/MapController.h"
#include "screens/upgrades/GlobalFunction.h"
#include "screens/upgrades/ItemUpgradeTab.h"
#include "screens/upgrades/UpgradeItem.h"
#include "services/analytics/AnalyticHelper.h"
#include "shell/utilities/Extended.h"
#include "shell/utilities/UIExtensions.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr int kLevelsBeforeReminder = 4;
// Compared with a counter that the first lobby check already sets to 1. Values 1 to 5 pass and 6
// stops, so five reminders can follow that first check.
constexpr int kMostReminders = 5;
constexpr int kLevelsOfFirstClicks = 9;
constexpr float kScrollTime = 0.2f;
constexpr float kScrollDelay = 0.5f;

struct Reminder {
    int counterShowTime = 0;
    bool isShowCatalog = false;
};

}  // namespace

void PopupCatalog::StartLayer() {
    AbsUICanvas::StartLayer();
    btnClose->onClick.Add(this, &PopupCatalog::Close);
    btnBuy->onClick.Add(this, [this] { Buy(false); });
    btnSpeedDiamond->onClick.Add(this, &PopupCatalog::SpeedUp);
    btnSpeedVideo->onClick.Add(this, &PopupCatalog::WatchAd);
    // The tab uses this pointer to raise and drop the locking panel while its time bar moves after
    // a video.
    _itemUpgradeContainer->SetCatalog(this);
}

// Subscribed between OnEnable and OnDisable, so a finish raised while the popup is disabled does
// not reach its rows.
void PopupCatalog::OnEnable() {
    GlobalFunction::onComplete().Add(this, &PopupCatalog::OnUpgradeFinish);
}

void PopupCatalog::OnDisable() {
    GlobalFunction::onComplete().RemoveAll(this);
}

void PopupCatalog::Close() {
    AbsUICanvas::Close();
    CallOnce(callback);
}

void PopupCatalog::Init(int itemID) {
    isBuilt = false;
    StartTask(Build(itemID));
}

Task PopupCatalog::Build(int itemID) {
    // Each build takes a number and gives up after a wait if a newer one has started. If Init(0)
    // is followed by Init(7) during the wait, the first holds 1 while building is 2, so it stops
    // before it can add rows to the newer list.
    const int run = ++building;
    co_await Until([] { return GlobalFunction::Instance() && GlobalFunction::Instance()->IsInit(); });
    if (run != building) co_return;
    if (UserDataManager::GetCurrentRegion() == 0 && UserDataManager::GetCurrentLocation() == 0 &&
        UserDataManager::GetCurrentLevel() <= kLevelsOfFirstClicks) {
        AnalyticHelper::LogEvent("click_catalog");
    }
    SceneObject& content = _itemContent->Object();
    Extended::RemoveAllChild(&content);
    _listItem.clear();
    _itemUpgradeContainer->infoSprite = &GameDataManager::Instance()->GetUpgradeInfoSprite();
    for (const ItemData* item : GameDataManager::Instance()->GetListItem()) {
        UpgradeItem& row = _upgradeItemPrefabs.Instantiate<UpgradeItem>(&content);
        row.Object().name = "row_" + item->name;
        row.Init(*item, false);
        row.GetToggle().SetGroup(_itemContent.Get());
        _listItem.emplace_back(&row);
    }
    // Needs the filled _listItem, because it looks for the step's row there and marks it. It may
    // also move the saved cursor.
    const std::optional<RecommendOrder> recommended = SetRecommendOrder();
    // The rows take their places at the end of the frame.
    co_await NextFrame();
    if (run != building) co_return;

    UpgradeItem* chosen = nullptr;
    size_t chosenIndex = 0;
    const size_t count = _listItem.size();
    // With itemID 0 and no recommendation the loop does not run, which keeps the empty optional
    // from being read.
    for (size_t index = 0; index < count && (itemID != 0 || recommended); ++index) {
        if (!chosen && _listItem[index]->Data().id == (itemID != 0 ? itemID : recommended->id)) {
            chosen = _listItem[index].Get();
            chosenIndex = index;
        }
    }
    // More than one row is required because the position divides by count - 1. With five rows,
    // index 0 gives 1, index 1 gives 0.75 and index 4 gives 0.
    if (chosen && count > 1) {
        if (itemID != 0) {
            _upgradeItemScrollRect->SetNormalizedPosition(
                1, 1 - static_cast<float>(chosenIndex) / static_cast<float>(count - 1));
        } else {
            StartTask(ScrollToRecommended(chosen));
        }
    }
    if (!chosen && !_listItem.empty()) chosen = _listItem.front().Get();
    if (chosen) Select(*chosen);

    // Connected after Select, which fills the tab itself. Connected earlier, the toggle change
    // made by Select could fill the tab a second time.
    for (const Ref<UpgradeItem>& row : _listItem) {
        row->GetToggle().onValueChanged.Add(this, [this, kept = row](bool isOn) {
            if (!kept) return;
            if (!isOn) {
                kept->OnToggleOff();
                return;
            }
            kept->OnToggleOn();
            _itemUpgradeContainer->Init(kept->Data(), UserDataManager::GetUpgradeInfoById(kept->Data().id),
                                        kept->isMaxUpgrade, kept->isLocked);
        });
    }
    SetStateLockingPanel(false);
    isBuilt = true;
}

// Once the catalogue has opened and the list has its size, the recommended row glides to the middle.
Task PopupCatalog::ScrollToRecommended(Ref<UpgradeItem> row) {
    co_await Seconds(kScrollDelay);
    // A rebuild during the delay removes the rows, so the reference is tested after the wait.
    if (row) UIExtensions::ScrollToCeneter(*_upgradeItemScrollRect, &row->Object(), 1, kScrollTime);
}

void PopupCatalog::Select(UpgradeItem& row) {
    row.SetToggleOn();
    _itemUpgradeContainer->Init(row.Data(), UserDataManager::GetUpgradeInfoById(row.Data().id), row.isMaxUpgrade,
                                row.isLocked);
}

UpgradeItem* PopupCatalog::Selected() const {
    for (const Ref<UpgradeItem>& row : _listItem) {
        if (row && row->GetToggle().IsOn()) return row.Get();
    }
    return nullptr;
}

// Reads the step i places from the saved cursor, without moving it. On a path of six steps with
// the cursor at 5, i = 0 gives the last step and i = 1 gives nothing.
std::optional<RecommendOrder> PopupCatalog::FindNextRecommendItem(int i) {
    const auto& path = GameDataManager::Instance()->GetOrderByHotel().listRecommendOrder;
    const int index = UserDataManager::GetCurrentHotelRecommendIndex() + i;
    if (index < 0 || index >= static_cast<int>(path.size())) return std::nullopt;
    return path[static_cast<size_t>(index)];
}

// Skips steps already reached or under way, saving the cursor as it goes, and marks the row of the
// first step that can be bought. The returned step may also be one that waits for a running
// upgrade, in which case no row is marked.
std::optional<RecommendOrder> PopupCatalog::SetRecommendOrder() {
    std::optional<RecommendOrder> step = FindNextRecommendItem(0);
    if (!step) return std::nullopt;
    UpgradeItem* row = nullptr;
    for (const Ref<UpgradeItem>& each : _listItem) {
        // A locked row does not match, so a locked step ends the search with no recommendation and
        // leaves the cursor on it.
        if (!row && !each->isLocked && each->Data().id == step->id) row = each.Get();
    }
    if (!row) return std::nullopt;
    const Upgrade record = UserDataManager::GetUpgradeInfoById(step->id);
    if (record.tier >= step->tier) {
        // The recursion relies on this call moving the cursor forward. It ends at a step that is
        // still pending, at one without an unlocked row, or past the end of the path.
        UserDataManager::SetCurrentHotelRecommendIndex(1);
        row->EnableRecommendation(false);
        return SetRecommendOrder();
    }
    if (!row->isUpgrading) {
        row->EnableRecommendation(true);
        return step;
    }
    row->EnableRecommendation(false);
    // On its way to a lower tier than the step's: the step is still to be bought once it arrives, so the cursor waits.
    if (record.tier + 1 < step->tier) return step;
    // The running upgrade reaches this step's tier. If the next step is for the same item, it has
    // to wait as well, so the cursor stays. Otherwise it moves on: with tier 1 rising to 2 for a
    // tier 2 step, a following step for another item can be recommended at once.
    if (const std::optional<RecommendOrder> next = FindNextRecommendItem(1)) {
        if (next->id == step->id) return step;
    }
    UserDataManager::SetCurrentHotelRecommendIndex(1);
    return SetRecommendOrder();
}

void PopupCatalog::Buy(bool isTut) {
    _itemUpgradeContainer->BuyUpgrade(WhileAlive(this, [this](bool finished, int id) { OnBought(finished, id); }),
                                      isTut);
}

void PopupCatalog::OnBought(bool /*finished*/, int id) {
    for (const Ref<UpgradeItem>& row : _listItem) {
        if (row->Data().id != id) continue;
        row->UpgradingDot();
        // Set before SetRecommendOrder below, which reads this flag to tell a step under way from
        // one still to be bought.
        row->isUpgrading = true;
    }
    SetRecommendOrder();
}

void PopupCatalog::SpeedUp() {
    _itemUpgradeContainer->BuySpeedUp(false);
}

void PopupCatalog::WatchAd() {
    // The empty callback is allowed: the tab tests it before calling it.
    _itemUpgradeContainer->OnWatchVideo({});
}

void PopupCatalog::SetStateLockingPanel(bool isLocking) {
    objPanelLock->SetActive(isLocking);
}

void PopupCatalog::OnUpgradeFinish(int id, const std::string& /*name*/) {
    for (const Ref<UpgradeItem>& row : _listItem) {
        if (!row || row->Data().id != id) continue;
        // Read before Init refreshes the row, then handed back to it, so that a finish in the
        // background does not change which row is selected.
        const bool isOn = row->GetToggle().IsOn();
        row->Init(row->Data(), isOn);
        if (isOn) {
            row->OnToggleOn();
            _itemUpgradeContainer->Init(row->Data(), UserDataManager::GetUpgradeInfoById(id), row->isMaxUpgrade, false);
        }
    }
    SetRecommendOrder();
}

void PopupCatalog::Show() {
    if (const auto catalog =
            UICanvasController::Instance()->ShowLayerToQueueCache<PopupCatalog>(UICanvasKey::CATALOG)) {
        catalog->Init(0);
    }
}

// Returns a reference into the application state, so callers change the stored counter directly.
int& PopupCatalog::counterShowTime() {
    return AppState<Reminder>().counterShowTime;
}

bool& PopupCatalog::isShowCatalog() {
    return AppState<Reminder>().isShowCatalog;
}

// A running tutorial returns before anything is touched, so the lose screen's request stays
// pending for a later check.
void PopupCatalog::CheckShowCatalogAtLobby() {
    if (TutorialLink::IsHavingTut()) return;
    int& shown = counterShowTime();
    // Asked for by the lose screen: on top of the reminders, and not counted with them.
    if (std::exchange(isShowCatalog(), false)) {
        Show();
        return;
    }
    const auto data = GameDataManager::Instance();
    if (data->IsMaxUpgradeAllItem()) return;
    const int passed = UserDataManager::GetCurrentLevel();
    // The first check opens the catalogue without looking at coins or the recommended step. It
    // uses up its turn even below the level limit: at level 2 the counter becomes 1 and nothing
    // opens.
    if (shown == 0) {
        shown = 1;
        if (passed >= kLevelsBeforeReminder) Show();
        return;
    }
    if (passed < kLevelsBeforeReminder || shown > kMostReminders) return;
    const std::optional<RecommendOrder> step = FindNextRecommendItem(0);
    if (!step) return;
    const ItemData* item = data->GetItemData(step->id);
    // The unlock level must be strictly passed: an item with levelUnlock 5 is first considered at
    // level 6.
    if (!item || item->levelUnlock >= passed) return;
    const Upgrade record = UserDataManager::GetUpgradeInfoById(step->id);
    if (step->tier < record.tier || record.upgrading) return;
    // The tier is used as an index into upgradeInfo for the price, so a tier equal to the list's
    // size must stop here.
    if (step->tier >= static_cast<int>(item->upgradeInfo.size())) return;
    if (UserDataManager::GetCoin() < item->upgradeInfo[static_cast<size_t>(step->tier)].upgradeCoinValue) return;
    // Counted just when the reminder opens. A visit without enough coins does not use one up.
    ++shown;
    Show();
}

UpgradeItem* PopupCatalog::GetItemId(int id) const {
    for (const Ref<UpgradeItem>& row : _listItem) {
        if (row && row->Data().id == id) return row.Get();
    }
    return nullptr;
}

void PopupCatalog::FakeClickSpeedUp() {
    // Passes true where the player's button passes false, as the video path does when little time
    // is left.
    _itemUpgradeContainer->BuySpeedUp(true);
}

void PopupCatalog::FakeClickClose() {
    btnClose->Click();
}

Vec2 PopupCatalog::GetPositionBtnUpgrade() const {
    return _itemUpgradeContainer->BuyButtonPosition();
}

Vec2 PopupCatalog::GetPositionBtnSpeedUpDiamond() const {
    return _itemUpgradeContainer->SpeedUpButtonPosition();
}

Vec2 PopupCatalog::GetPositionBtnClose() const {
    return btnClose->Object().WorldPosition();
}

void PopupCatalog::AddAsset(int coin, int gem) {
    UserDataManager::UpdateUserAsset(RewardType::COIN, coin, SourceCurrency::CATALOG);
    UserDataManager::UpdateUserAsset(RewardType::DIAMOND, gem, SourceCurrency::CATALOG);
}

void PopupCatalog::ResetUpgrade(int idHotel) {
    const Hotel* saved = UserDataManager::GetHotelById(idHotel);
    if (!saved) return;
    // Edited as a copy and written back through UpdateHotel. The map is set up again after that,
    // and the save comes last.
    Hotel hotel = *saved;
    hotel.upgrades.clear();
    hotel.recommendIndex = 0;
    UserDataManager::UpdateHotel(hotel);
    if (const auto map = MapController::Instance()) map->FirstInit();
    UserDataManager::LocalSave();
}

}  // namespace velmora
