#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Image;
class LocalizeText;
class Text;
struct ShopResource;

/// One diamond pack of the shop as the weekend sale shows it: its picture and name, its plain amount struck through
/// beside the doubled one, and its price in the store.
class WeekendSalePack : public Component {
public:
    /// Fills the card from the shop's diamond pack `indexPack`; a card past the shop's packs is hidden.
    void Show(const ShopResource& shop);

private:
    int indexPack = 0;
    Ref<Image> imgPack;
    Ref<LocalizeText> txtPackName;
    Ref<Text> txtAmount, txtDoubled, txtPrice;
    /// The tag behind the price, hidden while the store has none.
    Ref<SceneObject> objPrice;

    BOOST_DESCRIBE_CLASS(WeekendSalePack, (Component), (), (),
                         (indexPack, imgPack, txtPackName, txtAmount, txtDoubled, txtPrice, objPrice))
};

}  // namespace velmora
