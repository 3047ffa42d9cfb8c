#pragma once

#include <map>
#include "engine/assets/Asset.h"
#include "screens/popups/ExchangeData.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;
class LocalizeText;
class Text;

/// Sells a pack of one booster or aid for diamonds, over the level (which stands still meanwhile) or the pre-level
/// popup. One request is pending at a time: a new one replaces it.
class UI_ExchangePopUp : public AbsUICanvas {
public:
    /// `callback` runs on buying, before the wallet changes; `exit` when it closes without. Either may be empty.
    static void OpenExchange(RewardType type, Action callback, Action exit);

    void StartLayer() override;
    void ShowLayer() override;
    void HideLayer() override;
    void OnClickExchange();

private:
    /// Speed, work, double coins, magic wand, disco.
    std::vector<Asset<ExchangeData>> listExchange;
    Asset<ExchangeResource> resource;
    Ref<Image> imgIcon;
    Ref<LocalizeText> txtContent, txtBoosterName;
    Ref<Text> txtAmountGem, txtAmountReward;
    Ref<Button> btnOnExchange;

    Asset<ExchangeData> dataToShow;
    std::map<int, int> mapIndexReward;
    /// It stopped the level, and so starts it again.
    bool isLevelPausedHere = false;
    /// Bought since it was last shown: a second tap on the way out buys nothing more.
    bool isBought = false;

    BOOST_DESCRIBE_CLASS(UI_ExchangePopUp, (AbsUICanvas), (), (),
                         (listExchange, resource, imgIcon, txtContent, txtBoosterName, txtAmountGem, txtAmountReward,
                          btnOnExchange))
};

}  // namespace velmora
