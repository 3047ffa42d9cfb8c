#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "data/wallet/RewardElement.h"
#include "engine/assets/Sprite.h"
#include "shell/utilities/StringHelper.h"

namespace velmora {

class ContentNode;

// clang-format off
BOOST_DEFINE_ENUM_CLASS(SpecialPopUpType, COUNT_DOWN, ONCE_IN_LIFETIME)
BOOST_DEFINE_ENUM_CLASS(ShowCondition, SHOW_IF_LOGIN_N_OTHER_PACK_DONE, SHOW_AFTER_LEVEL, SHOW_AFTER_LOSING)
BOOST_DEFINE_ENUM_CLASS(OnDonePackEvent, NONE, REACTIVE_PACK)
// clang-format on

/// A sale pack: a discounted bundle that the lobby offers by itself, by its own rules. The two texts are language
/// keys; the two product numbers are places in `StringHelper::listInappIdProduct`.
struct ShopBankDataSpecialPack {
    std::string packName;
    std::string labelText;
    int indexInApp = 0;
    std::vector<RewardElement> listRewards;
    /// Drawn on the popup and on the lose screen.
    Sprite picture;

    bool isDisableTemporary = false;
    int id = 0;
    SpecialPopUpType popUpType = SpecialPopUpType::COUNT_DOWN;
    int minutesAvailable = 0;
    int saleOffValue = 0;
    int indexOriginalPrice = 0;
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

    std::string_view ProductId() const { return StringHelper::listInappIdProduct.at(indexInApp); }
    std::string_view OriginalProductId() const { return StringHelper::listInappIdProduct.at(indexOriginalPrice); }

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
