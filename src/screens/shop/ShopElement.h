#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Action.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/widgets/Button.h"
#include "shell/events/RewardType.h"

namespace velmora {

class Image;
class LocalizeText;
class Text;
class UI_Shop;

/// The weekend decoration of a tile: the plain amount struck through, the doubled one and a tag, shown together.
class SaleElement : public Component {
public:
    void SetSaleEnableState(bool isEnable);
    void SetValueAmount(std::string_view value);

private:
    Ref<SceneObject> lineObj, objSaleAmount, objSaleTag;
    Ref<Text> salePrice;

    BOOST_DESCRIBE_CLASS(SaleElement, (Component), (), (lineObj, objSaleAmount, objSaleTag, salePrice), ())
};

/// One tile of the shop: its picture, amount, name and price, and the button that buys it.
class ShopElement : public Component {
public:
    virtual void Init(UI_Shop* controller, Action actionOnClick);
    virtual void SetData(Sprite icon, std::string_view packName, std::string_view value, std::string_view label);
    void SetPrice(std::string_view price);
    void SetEnableSale(bool isEnable);
    void SetPriceSale(std::string_view value);
    void DoScaleDown(float time);
    void DoScaleUp(float time);
    void SetActive(bool isActive);
    bool isActiving() const;

protected:
    Ref<Text> txtPrice, txtValue;
    OptionalRef<LocalizeText> txtPackName;
    Ref<Button> btnOnClickBuy;
    Ref<Image> imgPack;
    OptionalRef<SaleElement> saleElement;

private:
    void OnClickBuy();

    Vec2 originalScale{1};
    UI_Shop* controller = nullptr;
    Action actionOnClick;

    BOOST_DESCRIBE_CLASS(ShopElement, (Component), (),
                         (txtPrice, txtValue, txtPackName, btnOnClickBuy, imgPack, saleElement), ())
};

/// A bundle's tile: a ribbon and the pack's extras in slots of their own.
class ShopElementBig : public ShopElement {
public:
    void Init(UI_Shop* controller, Action actionOnClick) override;
    void SetData(Sprite icon, std::string_view packName, std::string_view value, std::string_view label) override;
    void ShowDataReward(int index, Sprite avatar, std::string_view amount, RewardType type);

private:
    std::vector<Ref<SceneObject>> listPositionExtraReward;
    ObjectTemplate objReward;
    Ref<SceneObject> objLabel;
    Ref<LocalizeText> txtLabel;
    /// Tells what diamonds are for, on the tiles that have it.
    OptionalRef<Button> btnDiamondDescription;

    BOOST_DESCRIBE_CLASS(ShopElementBig, (ShopElement), (),
                         (listPositionExtraReward, objReward, objLabel, txtLabel, btnDiamondDescription), ())

protected:
    const std::vector<Ref<SceneObject>>& ExtraSlots() const { return listPositionExtraReward; }
};

/// The tile of a running count-down sale pack: its discount and the time left.
class ShopElementSpecial : public ShopElementBig {
public:
    void Init(UI_Shop* controller, Action actionOnClick) override;
    /// The picture beside the headline amount, which is not always diamonds in a sale pack.
    void SetValueIcon(Sprite icon);
    void SetTextSaleOff(std::string_view text);
    void SetCountDown(std::string_view text);
    void SetInteractiveButton(bool isInteractive);
    /// Removes the extra cells, which the next opening makes again.
    void DeleteOldReward();

private:
    Ref<Text> txtCountdown, txtSaleOff;
    Ref<Image> imgValueIcon;

    BOOST_DESCRIBE_CLASS(ShopElementSpecial, (ShopElementBig), (), (txtCountdown, txtSaleOff, imgValueIcon), ())
};

}  // namespace velmora
