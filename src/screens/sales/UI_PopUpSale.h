#pragma once

#include <vector>

#include "data/tables/RewardSprite.h"
#include "engine/assets/Asset.h"
#include "platform/DateTime.h"
#include "ui/layers/AbsUICanvas.h"
#include "ui/widgets/UI_RewardObject.h"

namespace velmora {

class Image;
class LocalizeText;
class Text;
class UILayoutUpdate;
class WeekendSalePack;
struct ShopBankDataSpecialPack;

/// A sale pack on offer: its picture, its rewards, the discount, the former and the new price and, for a
/// count-down, the time it has left. Leaving a once pack asks first, since it will not come back.
class UI_PopUpSale : public AbsUICanvas {
public:
    /// The pack that the layer shows when it next opens.
    static const ShopBankDataSpecialPack*& dataToShow();

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateEachSecond() override;
    void HideLayer() override;
    void Close() override;

    void SetDataToShow();
    void OnClickYesPopUp();
    void OnClickClosePopUp();
    void OnClickBuyPack();

    bool IsAskingToLeave() const;

private:
    void OnClickBuyPackDone(const ShopBankDataSpecialPack& pack);

    Ref<LocalizeText> txtPackName, txtLabel;
    Ref<Text> txtSale, txtOriginalPrice, txtCountdown, txtPrice;
    Ref<Image> imgPicture;
    Ref<SceneObject> objBuyItNow, objCountdown, objModelGirl, objModelBoy, objPopup;
    Ref<Button> btnBuy, btnYes, btnNo, btnClosePopUp;
    Asset<PopUpSaleResource> resource;
    std::vector<Ref<UI_RewardObject>> listRewardObject;
    OptionalRef<UILayoutUpdate> _uiLayoutUpdate;
    DateTime estimateTime;
    /// Bought while it is open: a second tap on the way out buys nothing more.
    bool isBuying = false;

    BOOST_DESCRIBE_CLASS(UI_PopUpSale, (AbsUICanvas), (), (),
                         (txtPackName, txtLabel, txtSale, txtOriginalPrice, txtCountdown, txtPrice, imgPicture,
                          objBuyItNow, objCountdown, objModelGirl, objModelBoy, objPopup, btnBuy, btnYes, btnNo,
                          btnClosePopUp, resource, listRewardObject, _uiLayoutUpdate))
};

/// The weekend's reminder of the shop's doubled diamonds, once a day on Saturdays and Sundays.
class UI_WeekendSale : public AbsUICanvas {
public:
    static constexpr std::string_view KEY_SHOWED = "Weekend_Sale_Showed";

    static bool IsAllowShowPopUp();
    static void OnDayChange(int day);

    void StartLayer() override;
    void ShowLayer() override;
    void OnClickGoToShop();

private:
    Ref<Button> btnGoToShop;
    /// A few of the shop's diamond packs, with what the weekend makes of them.
    std::vector<Ref<WeekendSalePack>> listPacks;

    BOOST_DESCRIBE_CLASS(UI_WeekendSale, (AbsUICanvas), (), (), (btnGoToShop, listPacks))
};

}  // namespace velmora
