#pragma once

#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/widgets/Button.h"

namespace velmora {

class Image;
class Text;
struct ShopBankDataSpecialPack;

/// A count-down sale pack at the lobby's side: the model of the pack and the time it has left. Tapped, it opens the
/// pack.
class PopUpSaleIcon : public Component {
public:
    void Init();
    void SetActive(bool active);
    /// The girl or the boy, fitted to the icon, with the counter where it suits that picture.
    void SetImage(bool isShowModelGirl);
    void SetDataToShow(const ShopBankDataSpecialPack* pack) { dataToShow = pack; }
    void SetTimeShow(std::string_view time);
    void OnClickButton();

    const ShopBankDataSpecialPack* DataToShow() const { return dataToShow; }

private:
    Ref<Button> btnOnClick;
    Ref<Image> imgShow;
    Sprite sprModelGirl, sprModelBoy;
    /// Where the counter sits over each picture.
    Ref<SceneObject> rectGirl, rectBoy;
    Ref<Text> txtCounter;
    const ShopBankDataSpecialPack* dataToShow = nullptr;

    BOOST_DESCRIBE_CLASS(PopUpSaleIcon, (Component), (), (),
                         (btnOnClick, imgShow, sprModelGirl, sprModelBoy, rectGirl, rectBoy, txtCounter))
};

}  // namespace velmora
