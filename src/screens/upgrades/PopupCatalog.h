#pragma once

#include <optional>
#include <vector>

#include "data/hotel/RecommendOrderByHotel.h"
#include "engine/scene/ObjectTemplate.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class ItemUpgradeTab;
class ScrollView;
class ToggleGroup;
class UpgradeItem;

/// The upgrade catalogue: a row for every item of the hotel, and the tab of the chosen one. A green bar recommends
/// the next upgrade along the hotel's path. It also reminds the player of itself in the lobby now and then.
class PopupCatalog : public AbsUICanvas {
public:
    void StartLayer() override;
    void Close() override;

    /// 0 chooses by the recommendation.
    void Init(int itemID);
    void SetAction(Action onClosed) { callback = std::move(onClosed); }

    /// Once a visit of the lobby.
    static void CheckShowCatalogAtLobby();
    /// Set by the lose screen: the next check opens the catalogue whatever the reminder's rules say.
    static bool& isShowCatalog();
    /// The lobby's checks of this run of the application, as the reminder counts them.
    static int& counterShowTime();
    static std::optional<RecommendOrder> FindNextRecommendItem(int i);
    std::optional<RecommendOrder> SetRecommendOrder();

    void Buy(bool isTut);
    void SpeedUp();
    void WatchAd();
    void SetStateLockingPanel(bool isLocking);

    // For the tutorial
    UpgradeItem* GetItemId(int id) const;
    void FakeClickBuy() { Buy(true); }
    void FakeClickSpeedUp();
    void FakeClickClose();
    Vec2 GetPositionBtnUpgrade() const;
    Vec2 GetPositionBtnSpeedUpDiamond() const;
    Vec2 GetPositionBtnClose() const;

    // For debug controls; nothing in play calls them
    static void AddAsset(int coin, int gem);
    /// Takes the hotel of that id back to no upgrade at all, along its path from the start.
    static void ResetUpgrade(int idHotel);

    const std::vector<Ref<UpgradeItem>>& Rows() const { return _listItem; }
    UpgradeItem* Selected() const;
    bool IsBuilt() const { return isBuilt; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Task Build(int itemID);
    void Select(UpgradeItem& row);
    Task ScrollToRecommended(Ref<UpgradeItem> row);
    void OnUpgradeFinish(int id, const std::string& name);
    void OnBought(bool finished, int id);
    static void Show();

    Ref<ScrollView> _upgradeItemScrollRect;
    std::vector<Ref<UpgradeItem>> _listItem;
    ObjectTemplate _upgradeItemPrefabs;
    Ref<ItemUpgradeTab> _itemUpgradeContainer;
    Ref<ToggleGroup> _itemContent;
    Ref<SceneObject> objPanelLock;
    Ref<Button> btnClose, btnBuy, btnSpeedDiamond, btnSpeedVideo;
    Action callback;
    bool isBuilt = false;
    int building = 0;

    BOOST_DESCRIBE_CLASS(PopupCatalog, (AbsUICanvas), (), (),
                         (_upgradeItemScrollRect, _upgradeItemPrefabs, _itemUpgradeContainer, _itemContent,
                          objPanelLock, btnClose, btnBuy, btnSpeedDiamond, btnSpeedVideo))
};

}  // namespace velmora
