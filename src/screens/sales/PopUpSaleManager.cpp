/*
 * Decides which sale pack is offered and when, and keeps the count-downs with their lobby icons.
 * Init rebuilds the list of running packs from saved marks; RefreshPack drops ended packs, then
 * has ShowNewPack draw a candidate at random, record it through ShowPack and queue the sale
 * screen. UpdateEachSecond moves the clocks on, while purchases and LogEndGame change what may
 * come next. Saved keys outlive the run and SaleRun doesn't. Icons match the running list by
 * index, so a change to the list has to be followed by BindIcons.
 */
#include "screens/sales/PopUpSaleManager.h"

#include <algorithm>

#include "data/UserDataManager.h"
#include "engine/assets/ContentNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/widgets/ScrollView.h"
#include "platform/SaveStore.h"
#include "screens/sales/PopUpSaleIcon.h"
#include "screens/sales/UI_PopUpSale.h"
#include "screens/shop/ShopData.h"
#include "services/remote/RemoteValues.h"
#include "services/store/InAppPurchaseController.h"
#include "services/store/ProductGrants.h"
#include "shell/clock/TimeManager.h"
#include "shell/language/LanguageManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "shell/preferences/PlayerPrefsX.h"
#include "shell/utilities/StringHelper.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layers/UICanvasPopup.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {
namespace {

constexpr int kWinStreakPack = 2;
constexpr int kLossStreakPack = 9;

/// What the scheduler counts in a run; it starts fresh at every start of the game.
struct SaleRun {
    // Holds once packs to one showing in a run, on top of the daily limit.
    bool isShowedSmallWinnerThisSession = false;
    int countingFailStreak = 0;
    int countingWinStreak = 0;
    // Lifts the level gap between once packs after a streak; the session and daily limits still
    // hold.
    bool isAllowShowSmallWinerSetByStreak = false;
    // Raised by a losing streak and lowered by ShowPack, whichever pack is shown.
    bool isAllowShowHelpingHand = false;
    // Ids of the running count-downs; a pack's position here is also its icon's index.
    std::vector<int> listIdPackCounting;
    // Starts true, so packs that wait on another pack can be offered only from Init until the next
    // RefreshPack has run.
    bool isCheckedHotDeal = true;
};

SaleRun& Run() {
    return AppState<SaleRun>();
}

std::string Key(std::string_view format, int id) {
    // The format is known only at run time, so fmt needs the runtime wrapper to accept it.
    return fmt::format(fmt::runtime(format), id);
}

int Level() {
    return UserDataManager::GetCurrentLevel();
}

void Grant(const ShopBankDataSpecialPack& pack) {
    for (const RewardElement& reward : pack.listRewards) {
        UserDataManager::UpdateUserAsset(reward.rewardType, reward.amount, SourceCurrency::POPUP_SALE);
    }
}

}  // namespace

void SalePackList::Check(const ContentNode& at) const {
    // LogEndGame looks these two up by id and would skip its streak counting without them, so
    // content that lacks one fails here.
    for (const int id : {kWinStreakPack, kLossStreakPack}) {
        const bool found =
            std::ranges::any_of(listShopBankDataSpecial, [id](const auto& pack) { return pack->id == id; });
        if (!found) at.Fail(fmt::format("expected a sale pack with id {}", id));
    }
}

const std::vector<Asset<ShopBankDataSpecialPack>>& PopUpSaleManager::Packs() {
    struct Loaded {
        Asset<SalePackList> list = Asset<SalePackList>::Load(std::string(kPackList));
    };
    // The list stays in app state, which lets icons and the sale screen hold bare pointers to its
    // packs.
    return AppState<Loaded>().list->listShopBankDataSpecial;
}

const ShopBankDataSpecialPack* PopUpSaleManager::GetDataById(int id) {
    for (const auto& pack : Packs()) {
        if (pack->id == id) return &*pack;
    }
    return nullptr;
}

const std::vector<int>& PopUpSaleManager::ListIdPackCounting() {
    return Run().listIdPackCounting;
}

int PopUpSaleManager::LastLevelShowedSmallWinnerSet() {
    // With nothing saved, the default lets the gap test pass even at level 0: 0 - (-kOnceGap) is
    // kOnceGap, which is not below the gap.
    return PlayerPrefs::GetInt(KEY_LAST_LVL_SHOWED_SMALL_WINNER_SET, -kOnceGap);
}

bool PopUpSaleManager::isShowedHotDealToday() {
    return PlayerPrefs::GetInt(KEY_HOT_DEAL_SHOWED_TODAY, 0) == 1;
}

int PopUpSaleManager::amountSmallWinnerShowToday() {
    return PlayerPrefs::GetInt(KEY_SMALL_WINNER_SHOWED, 0);
}

bool PopUpSaleManager::IsThisPackDone(int id) {
    // The mark is the key's presence, not its value, so it is taken back by deleting the key.
    return PlayerPrefs::HasKey(Key(KEY_SAVE_SPECIAL_PACK_DONE, id));
}

bool PopUpSaleManager::IsThisPackBought(int id) {
    return PlayerPrefs::HasKey(Key(KEY_SAVE_SPECIAL_PACK_BOUGHT, id));
}

bool PopUpSaleManager::IsThisPackCounting(int id) {
    return PlayerPrefs::HasKey(Key(KEY_THIS_PACK_ID_IS_COUNTING, id));
}

DateTime PopUpSaleManager::GetDateTimeEstimate(int id) {
    const std::string key = Key(KEY_TIME_ESTIMATE_WILL_DONE_PACK, id);
    return PlayerPrefs::HasKey(key) ? PlayerPrefsX::GetDateTime(key) : TimeManager::GetNow();
}

bool PopUpSaleManager::CheckIfCountingPackDone(int id) {
    if (!(GetDateTimeEstimate(id) < TimeManager::GetNow())) return false;
    Log::Debug("count done");
    // Stored together, so that a pack can't be left done and counting at once.
    AppService<SaveStore>().Transact([id] {
        PlayerPrefs::SetInt(Key(KEY_SAVE_SPECIAL_PACK_DONE, id), 1);
        PlayerPrefs::DeleteKey(Key(KEY_TIME_ESTIMATE_WILL_DONE_PACK, id));
        PlayerPrefs::DeleteKey(Key(KEY_THIS_PACK_ID_IS_COUNTING, id));
    });
    return true;
}

int PopUpSaleManager::Threshold(const ShopBankDataSpecialPack& pack) {
    // The pack's own level serves both when it names no remote key and as the fallback for the
    // remote value.
    return pack.keyFirebaseValue.empty() ? pack.afterLevel
                                         : RemoteValues::GetInt(pack.keyFirebaseValue, pack.afterLevel);
}

bool PopUpSaleManager::IsAllowActive(const ShopBankDataSpecialPack& pack) {
    const SaleRun& run = Run();
    const int level = Level();
    // Limits common to all packs come first, then those of the pop-up type, and last the show
    // condition.
    if (level < Threshold(pack) || IsThisPackDone(pack.id)) return false;
    if (IsThisPackBought(pack.id) && !pack.isAllowBuyManyTime) return false;
    if (pack.popUpType == SpecialPopUpType::COUNT_DOWN &&
        std::ranges::find(run.listIdPackCounting, pack.id) != run.listIdPackCounting.end()) {
        return false;
    }
    if (pack.popUpType == SpecialPopUpType::ONCE_IN_LIFETIME) {
        if (run.isShowedSmallWinnerThisSession || amountSmallWinnerShowToday() >= kOncePerDay) return false;
        // Last shown at level 12, a once pack waits until level 12 + kOnceGap unless a streak has
        // lifted the gap.
        if (!run.isAllowShowSmallWinerSetByStreak && level - LastLevelShowedSmallWinnerSet() < kOnceGap) return false;
    }
    switch (pack.showCondition) {
        case ShowCondition::SHOW_IF_LOGIN_N_OTHER_PACK_DONE:
            return !run.isCheckedHotDeal && !isShowedHotDealToday() && IsThisPackDone(pack.idPackDone);
        case ShowCondition::SHOW_AFTER_LEVEL:
            return true;
        case ShowCondition::SHOW_AFTER_LOSING:
            return run.isAllowShowHelpingHand;
    }
    return false;
}

void PopUpSaleManager::ShowPack(const ShopBankDataSpecialPack& pack) {
    SaleRun& run = Run();
    run.isAllowShowHelpingHand = false;
    // The marks of an offer are stored together: a kill between them could offer a once pack twice in a day, or leave
    // a count-down's end without its count.
    AppService<SaveStore>().Transact([&] {
        // A repeatable pack starts afresh. A bought mark left from last time would make Init leave
        // the new count-down out at the next start.
        if (pack.isAllowBuyManyTime) {
            PlayerPrefs::DeleteKey(Key(KEY_SAVE_SPECIAL_PACK_DONE, pack.id));
            PlayerPrefs::DeleteKey(Key(KEY_SAVE_SPECIAL_PACK_BOUGHT, pack.id));
        }
        if (pack.popUpType == SpecialPopUpType::ONCE_IN_LIFETIME) {
            run.isShowedSmallWinnerThisSession = true;
            PlayerPrefs::SetInt(KEY_SMALL_WINNER_SHOWED, amountSmallWinnerShowToday() + 1);
            PlayerPrefs::SetInt(KEY_LAST_LVL_SHOWED_SMALL_WINNER_SET, Level());
            // Leaves just the lambda; the type is tested again after the transaction to skip the
            // icons.
            return;
        }
        const DateTime end = TimeManager::GetNow().AddMinutes(pack.minutesAvailable);
        Log::Debug("Pack will experied at : {}", end.ToString());
        PlayerPrefsX::SetDateTime(Key(KEY_TIME_ESTIMATE_WILL_DONE_PACK, pack.id), end);
        PlayerPrefs::SetInt(Key(KEY_THIS_PACK_ID_IS_COUNTING, pack.id), 1);
        run.listIdPackCounting.push_back(pack.id);
        // With an old done mark left in place, UpdateStateListCouting would drop the new
        // count-down as ended.
        PlayerPrefs::DeleteKey(Key(KEY_SAVE_SPECIAL_PACK_DONE, pack.id));
        if (pack.showCondition == ShowCondition::SHOW_IF_LOGIN_N_OTHER_PACK_DONE) {
            PlayerPrefs::SetInt(KEY_HOT_DEAL_SHOWED_TODAY, 1);
        }
    });
    if (pack.popUpType == SpecialPopUpType::ONCE_IN_LIFETIME) return;
    BindIcons();
    if (const auto manager = Instance()) manager->ScrollToBottom();
}

void PopUpSaleManager::SetBoughtPack(int id) {
    PlayerPrefs::SetInt(Key(KEY_SAVE_SPECIAL_PACK_DONE, id), 1);
    PlayerPrefs::SetInt(Key(KEY_SAVE_SPECIAL_PACK_BOUGHT, id), 1);
    PlayerPrefs::DeleteKey(Key(KEY_TIME_ESTIMATE_WILL_DONE_PACK, id));
    // The icons need binding again only if the pack was on the running list, as its removal shifts
    // the packs behind it.
    if (std::erase(Run().listIdPackCounting, id) > 0) BindIcons();
}

const ShopBankDataSpecialPack* PopUpSaleManager::FindByProduct(std::string_view productId) {
    const auto found = std::ranges::find_if(Packs(), [&](const auto& pack) { return pack->ProductId() == productId; });
    return found == Packs().end() ? nullptr : &**found;
}

void PopUpSaleManager::SetProductGrants() {
    for (const auto& pack : Packs()) {
        const int id = pack->id;
        ProductGrants::Set(pack->ProductId(), [id](const std::string&) {
            // Looked up again when the purchase arrives; the id comes from the same list, so the
            // pack is found.
            const ShopBankDataSpecialPack* bought = GetDataById(id);
            Grant(*bought);
            SetBoughtPack(id);
        });
    }
}

void PopUpSaleManager::RestorePurchase(const std::string& productId) {
    // A product that is neither a sale pack nor a shop pack brings no message.
    if (!FindByProduct(productId) && !ShopPacks::FindPack(productId)) return;
    // Such a purchase comes as the store starts, while the game loads and before the lobby lines up its offers: in the
    // queue, the news comes first and they wait for it, rather than covering it.
    UICanvasPopup::QueuePopup(Localized("box_congratulation"), Localized("box_restore_done"), true);
}

bool PopUpSaleManager::IsStoreReady() {
    const InAppPurchaseController* store = InAppPurchaseController::Find();
    return store && store->IsInitialized();
}

void PopUpSaleManager::UpdateStateListCouting() {
    std::vector<int>& list = Run().listIdPackCounting;
    // A pack that the shop has found ended first is done already, and has no time left to find ended again.
    const auto ended =
        std::ranges::remove_if(list, [](int id) { return IsThisPackDone(id) || CheckIfCountingPackDone(id); });
    // remove_if moves the packs that stay to the front and returns the leftover tail; an empty
    // tail means that none has ended and the icons can stay.
    if (ended.empty()) return;
    list.erase(ended.begin(), ended.end());
    BindIcons();
}

void PopUpSaleManager::BindIcons() {
    const auto manager = Instance();
    if (!manager) return;
    const std::vector<int>& list = Run().listIdPackCounting;
    for (size_t index = 0; index < manager->icons.size(); ++index) {
        PopUpSaleIcon& icon = *manager->icons[index];
        // Icons past the end of the list get no pack and are switched off; running packs past the
        // last icon go without one.
        const ShopBankDataSpecialPack* pack = index < list.size() ? GetDataById(list[index]) : nullptr;
        icon.SetActive(pack != nullptr);
        if (!pack) continue;
        icon.SetDataToShow(pack);
        icon.SetImage(pack->isShowModelGirl);
        const TimeSpan left = GetDateTimeEstimate(pack->id) - TimeManager::GetNow();
        // Held at zero, as a pack's end may already have passed before the next check takes it
        // off.
        icon.SetTimeShow(StringHelper::ConverMinuteToTimeShowAtCounter(
            std::max(0, static_cast<int>(left.TotalMinutes())), std::max(0, left.Seconds())));
    }
    if (manager->_uiLayoutUpdate) manager->_uiLayoutUpdate->RefreshLayout(0);
}

void PopUpSaleManager::ScrollToBottom() {
    if (_scrollRect) _scrollRect->SetNormalizedPosition(1, 0);
}

void PopUpSaleManager::StartStore() {
    if (InAppPurchaseController* store = InAppPurchaseController::Find()) {
        store->InitializePurchasing(ProductDefine::arr, nullptr, &PopUpSaleManager::RestorePurchase);
    }
}

void PopUpSaleManager::RefreshInApp() {
    // Tries again only while the store isn't ready, for instance after a start that failed.
    if (!IsStoreReady()) StartStore();
}

void PopUpSaleManager::Init() {
    StartStore();
    Run().isCheckedHotDeal = false;
    std::vector<int>& list = Run().listIdPackCounting;
    // Emptied first, so that a second Init in the same run doesn't list a pack twice.
    list.clear();
    for (const auto& pack : Packs()) {
        // CheckIfCountingPackDone has to stay last, as it also writes: a marked pack whose time
        // ran out while the game was closed becomes done here.
        if (pack->popUpType != SpecialPopUpType::COUNT_DOWN || IsThisPackDone(pack->id) || IsThisPackBought(pack->id) ||
            !IsThisPackCounting(pack->id) || CheckIfCountingPackDone(pack->id)) {
            continue;
        }
        list.push_back(pack->id);
    }
    for (const Ref<PopUpSaleIcon>& icon : icons) icon->Init();
    BindIcons();
    for (const auto& pack : Packs()) {
        // A done pack can name another one, whose done mark is removed so that IsAllowActive no
        // longer refuses it on that account. This follows the loop above, so packs found ended
        // there count too.
        if (pack->IsShowIfReactivePackEvent() && IsThisPackDone(pack->id)) {
            PlayerPrefs::DeleteKey(Key(KEY_SAVE_SPECIAL_PACK_DONE, pack->idPackReactive));
        }
    }
}

void PopUpSaleManager::ShowNewPack() {
    if (!IsStoreReady()) return;
    std::vector<const ShopBankDataSpecialPack*> candidates;
    for (const auto& pack : Packs()) {
        if (!pack->isDisableTemporary && IsAllowActive(*pack)) candidates.push_back(&*pack);
    }
    if (candidates.empty()) {
        Log::Debug("have no new pack to show");
        return;
    }
    const ShopBankDataSpecialPack& pack = *candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
    Log::Debug("Show pack id : {}", pack.id);
    // Recorded before the screen is queued, so the limits already count this offer while it waits
    // its turn.
    ShowPack(pack);
    UI_PopUpSale::dataToShow() = &pack;
    UICanvasController::Instance()->ShowLayerToQueueCache(UICanvasKey::POPUP_SALE);
}

void PopUpSaleManager::RefreshPack() {
    // Ended packs are marked done first, since another pack's offer may depend on that mark.
    UpdateStateListCouting();
    ShowNewPack();
    // Set after ShowNewPack, which needs it false to consider packs that wait on another. The
    // chance passes even if the store wasn't ready.
    Run().isCheckedHotDeal = true;
    ScrollToBottom();
}

void PopUpSaleManager::UpdateEachSecond() {
    const std::vector<int>& list = Run().listIdPackCounting;
    if (list.empty()) return;
    for (size_t index = 0; index < list.size() && index < icons.size(); ++index) {
        const TimeSpan left = GetDateTimeEstimate(list[index]) - TimeManager::GetNow();
        icons[index]->SetTimeShow(StringHelper::ConverMinuteToTimeShowAtCounter(
            std::max(0, static_cast<int>(left.TotalMinutes())), std::max(0, left.Seconds())));
    }
    // Comes after the loop, as it may shorten the very list that the loop walks.
    UpdateStateListCouting();
}

void PopUpSaleManager::LogEndGame(bool isWin) {
    SaleRun& run = Run();
    const int level = Level();
    if (isWin) {
        const ShopBankDataSpecialPack* pack = GetDataById(kWinStreakPack);
        if (pack && level >= pack->afterLevel) {
            // The win that completes the streak also sets the count back to 0, so the next streak
            // needs kStreak new wins.
            if (++run.countingWinStreak == kStreak) {
                run.countingWinStreak = 0;
                run.isAllowShowSmallWinerSetByStreak = true;
            } else if (run.countingFailStreak == kStreak) {
                // A win straight after exactly kStreak counted losses lifts the gap too; this has
                // to be read before the losses are cleared below.
                run.isAllowShowSmallWinerSetByStreak = true;
            }
        }
        run.countingFailStreak = 0;
        return;
    }
    const ShopBankDataSpecialPack* pack = GetDataById(kLossStreakPack);
    // Losses below the pack's level don't count, as the test stops before the increment. The count
    // runs on past kStreak until a win, so a longer losing run raises the flag once.
    if (pack && level >= pack->afterLevel && ++run.countingFailStreak == kStreak) run.isAllowShowHelpingHand = true;
    run.countingWinStreak = 0;
}

bool PopUpSaleManager::isHavingPackCounting() {
    return !Run().listIdPackCounting.empty();
}

int PopUpSaleManager::getIDPackCoutingAvailabeAtShop() {
    for (const int id : Run().listIdPackCounting) {
        const ShopBankDataSpecialPack* pack = GetDataById(id);
        if (pack && pack->isShowInShop) return id;
    }
    // No running pack shows in the shop; isHavingPackCountingAtShop tests for this value.
    return -1;
}

bool PopUpSaleManager::isHavingPackCountingAtShop() {
    return getIDPackCoutingAvailabeAtShop() != -1;
}

void PopUpSaleManager::DayAfterLastTimePlay(int day) {
    // On the same day, or with a clock set back, the daily marks stay as they are.
    if (day <= 0) return;
    PlayerPrefs::DeleteKey(KEY_SMALL_WINNER_SHOWED);
    PlayerPrefs::DeleteKey(KEY_HOT_DEAL_SHOWED_TODAY);
    // Lets the loss-streak pack be offered again on a new day, though a bought mark may still
    // refuse it.
    PlayerPrefs::DeleteKey(Key(KEY_SAVE_SPECIAL_PACK_DONE, kLossStreakPack));
}

}  // namespace velmora
