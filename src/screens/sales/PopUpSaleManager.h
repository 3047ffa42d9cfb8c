#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "platform/DateTime.h"
#include "screens/sales/ShopBankDataSpecialPack.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class PopUpSaleIcon;
class ScrollView;
class UILayoutUpdate;

/// Every sale pack. Packs 2 and 9 must be among them: the streaks count from their levels.
struct SalePackList {
    std::vector<Asset<ShopBankDataSpecialPack>> listShopBankDataSpecial;

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(SalePackList, (), (listShopBankDataSpecial))

/// Schedules the sale packs: which may be offered now, the count-downs that run with an icon at the lobby's side, and
/// the streaks of wins and losses that open exceptions. It sits on the lobby; what it counts lives for the run, so
/// that the result screens may ask it while no lobby is made.
class PopUpSaleManager : public SingletonMonoBehavior<PopUpSaleManager> {
public:
    static constexpr std::string_view KEY_SAVE_SPECIAL_PACK_DONE = "KEY_SAVE_SPECIAL_PACK_DONE_id_{}";
    static constexpr std::string_view KEY_SAVE_SPECIAL_PACK_BOUGHT = "KEY_SAVE_SPECIAL_PACK_BOUGHT_id_{}";
    static constexpr std::string_view KEY_THIS_PACK_ID_IS_COUNTING = "KEY_THIS_PACK_ID_IS_COUNTING_{}";
    static constexpr std::string_view KEY_TIME_ESTIMATE_WILL_DONE_PACK = "KEY_TIME_ESTIMATE_WILL_DONE_PACK_{}";
    static constexpr std::string_view KEY_SMALL_WINNER_SHOWED = "KEY_SMALL_WINNER_SHOWED";
    static constexpr std::string_view KEY_HOT_DEAL_SHOWED_TODAY = "KEY_HOT_DEAL_SHOWED_TODAY";
    static constexpr std::string_view KEY_LAST_LVL_SHOWED_SMALL_WINNER_SET = "KEY_LAST_LVL_SHOWED_SMALL_WINNER_SET";
    static constexpr std::string_view kPackList = "data/sales/packs";
    /// Levels between two once packs, unless a winning streak waives it.
    static constexpr int kOnceGap = 10;
    static constexpr int kStreak = 4;
    static constexpr int kOncePerDay = 2;

    /// The lobby has been made: starts the store and brings back the count-downs that still run.
    void Init();
    /// The lobby runs its queue: ends what has expired and offers one new pack.
    void RefreshPack();
    void UpdateEachSecond();
    /// Starts the store when it is not ready yet.
    static void RefreshInApp();

    /// A level has ended, before it is counted as passed.
    static void LogEndGame(bool isWin);
    static bool IsAllowActive(const ShopBankDataSpecialPack& pack);
    /// The pack is being offered: a count-down starts, a once pack is counted.
    static void ShowPack(const ShopBankDataSpecialPack& pack);

    static bool IsThisPackDone(int id);
    static bool IsThisPackBought(int id);
    static bool IsThisPackCounting(int id);
    /// True when the count-down has ended, which marks the pack done.
    static bool CheckIfCountingPackDone(int id);
    static const ShopBankDataSpecialPack* GetDataById(int id);
    static DateTime GetDateTimeEstimate(int id);
    static void SetBoughtPack(int id);
    /// A purchase of a sale pack or of a shop pack arrived with no request waiting, and has been granted: says so.
    static void RestorePurchase(const std::string& productId);
    /// Each pack's product grants that pack, whenever its purchase is delivered, also once its sale has ended.
    static void SetProductGrants();
    static bool IsStoreReady();

    static bool isHavingPackCounting();
    static bool isHavingPackCountingAtShop();
    static int getIDPackCoutingAvailabeAtShop();
    static const std::vector<int>& ListIdPackCounting();
    static const std::vector<Asset<ShopBankDataSpecialPack>>& Packs();

    static int LastLevelShowedSmallWinnerSet();
    static bool isShowedHotDealToday();
    static int amountSmallWinnerShowToday();

    static void DayAfterLastTimePlay(int day);

    const std::vector<Ref<PopUpSaleIcon>>& Icons() const { return icons; }

private:
    static void StartStore();
    static const ShopBankDataSpecialPack* FindByProduct(std::string_view productId);
    static int Threshold(const ShopBankDataSpecialPack& pack);
    static void UpdateStateListCouting();
    /// Icon i shows counting pack i; the icons beyond the list are hidden.
    static void BindIcons();
    void ShowNewPack();
    void ScrollToBottom();

    std::vector<Ref<PopUpSaleIcon>> icons;
    OptionalRef<ScrollView> _scrollRect;
    OptionalRef<UILayoutUpdate> _uiLayoutUpdate;

    BOOST_DESCRIBE_CLASS(PopUpSaleManager, (SingletonMonoBehavior<PopUpSaleManager>), (), (),
                         (icons, _scrollRect, _uiLayoutUpdate))
};

}  // namespace velmora
