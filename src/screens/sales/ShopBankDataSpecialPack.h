#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "data/store/ProductDefine.h"
#include "data/wallet/RewardElement.h"
#include "engine/assets/Sprite.h"

namespace velmora {

class ContentNode;

// clang-format off
BOOST_DEFINE_ENUM_CLASS(SpecialPopUpType, COUNT_DOWN, ONCE_IN_LIFETIME)
BOOST_DEFINE_ENUM_CLASS(ShowCondition, SHOW_IF_LOGIN_N_OTHER_PACK_DONE, SHOW_AFTER_LEVEL, SHOW_AFTER_LOSING)
BOOST_DEFINE_ENUM_CLASS(OnDonePackEvent, NONE, REACTIVE_PACK)
// clang-format on

/// A sale pack: a discounted bundle that the lobby offers by itself, by its own rules. The two texts are language
/// keys.
struct ShopBankDataSpecialPack {
    std::string packName;
    std::string labelText;
    indexInappProduct indexInApp{};
    std::vector<RewardElement> listRewards;
    /// Drawn on the popup and on the lose screen.
    Sprite picture;

    bool isDisableTemporary = false;
    int id = 0;
    SpecialPopUpType popUpType = SpecialPopUpType::COUNT_DOWN;
    int minutesAvailable = 0;
    int saleOffValue = 0;
    /// The product whose price is shown as the former price.
    indexInappProduct indexOriginalPrice{};
    ShowCondition showCondition = ShowCondition::SHOW_AFTER_LEVEL;
    int idPackDone = 0;
    int afterLevel = 0;
    OnDonePackEvent onDonePackEvent = OnDonePackEvent::NONE;
    int idPackReactive = 0;
    bool isShowModelGirl = false;
    bool isShowInShop = false;
    bool isAllowBuyManyTime = false;
    /// A remote value that replaces `afterLevel`; empty for none.
    std::string keyFirebaseValue;

    const std::string& ProductId() const { return ProductDefine::IdOf(indexInApp); }
    const std::string& OriginalProductId() const { return ProductDefine::IdOf(indexOriginalPrice); }

    bool IsShowIfPackDone() const { return showCondition == ShowCondition::SHOW_IF_LOGIN_N_OTHER_PACK_DONE; }
    bool IsShowIfHaveMinute() const { return popUpType == SpecialPopUpType::COUNT_DOWN; }
    bool IsShowIfReactivePackEvent() const { return onDonePackEvent == OnDonePackEvent::REACTIVE_PACK; }

    void Check(const ContentNode& at) const;
};
BOOST_DESCRIBE_STRUCT(ShopBankDataSpecialPack, (),
                      (packName, labelText, indexInApp, listRewards, picture, isDisableTemporary, id, popUpType,
                       minutesAvailable, saleOffValue, indexOriginalPrice, showCondition, idPackDone, afterLevel,
                       onDonePackEvent, idPackReactive, isShowModelGirl, isShowInShop, isAllowBuyManyTime,
                       keyFirebaseValue))

}  // namespace velmora
