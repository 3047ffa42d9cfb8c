#pragma once

#include <map>
#include <vector>

#include "data/tables/RewardSprite.h"
#include "engine/assets/Asset.h"
#include "platform/DateTime.h"
#include "screens/shop/ShopData.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Button;
class ScrollView;
class ShopElement;
class ShopElementBig;
class ShopElementSpecial;

/// Sells diamond packs and bundles for real money. Three diamond packs and two bundles show at first, the rest behind
/// the more-offers button. On Saturdays and Sundays, as the shop opens, every tile promises its diamonds doubled.
class UI_Shop : public AbsUICanvas {
public:
    static constexpr int amountBigPackShowFirst = 2;
    static constexpr int amountSmallPackShowFirst = 3;
    static constexpr float waitTimeExpandTween = 0.3f;

    static bool IsHaveWeekendSale() { return ShopPacks::IsHaveWeekendSale(); }

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateEachSecond() override;
    void HideLayer() override;

    void OnClickSmallPack(int index);
    void OnClickBigPack(int index);
    void OnClickSpecialPack();
    /// The answers of the store: what came shows, the store having paid it already.
    static void OnSmallPackBuyDone(const std::string& productId);
    static void OnBigPackBuyDone(const std::string& productId);
    void OnSpecialPackBuyDone(const std::vector<RewardElement>& rewards);
    void OnClickMoreOffer();

    /// Every tile is out, the more-offers button gone.
    bool IsExpanded() const;

private:
    void ResetLayout();
    void UpdateSpecialButtonState();
    /// The running sale pack that the shop shows, or none.
    const ShopBankDataSpecialPack* SpecialPack() const;
    /// The pack on the special tile, while its sale lasts. Its end, by its time or by a purchase, locks the tile for
    /// good; a countdown that ran out stops at 0s.
    const ShopBankDataSpecialPack* ShownSpecialPack();
    void RefreshPrices();
    void SetWeekendDecoration(bool isWeekend);
    void Buy(const ShopBankDataPack& pack, void (*onDone)(const std::string&));
    Task ExpandOffers();

    Asset<ShopResource> resource;
    Asset<RewardSprite> listRewardIcon;
    std::vector<Ref<ShopElement>> listSmallElement;
    std::vector<Ref<ShopElementBig>> listBigElement;
    Ref<ShopElementSpecial> specialElement;
    /// The column of the diamond packs kept behind the more-offers button.
    Ref<SceneObject> objMoreSmall;
    Ref<Button> btnMoreOffer;
    Ref<SceneObject> objAntiTouch;
    OptionalRef<ScrollView> scrollPacks;

    std::map<int, size_t> dicIdSpecialPacks;
    DateTime estimateTime;
    /// The id of the pack on the special tile, or -1.
    int shownSpecialId = -1;
    int indexSmallPack = 0;
    int indexBigPack = 0;

    BOOST_DESCRIBE_CLASS(UI_Shop, (AbsUICanvas), (),
                         (resource, listRewardIcon, listSmallElement, listBigElement, specialElement, objMoreSmall,
                          btnMoreOffer, objAntiTouch, scrollPacks),
                         ())
};

}  // namespace velmora
