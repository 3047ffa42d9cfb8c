#pragma once

#include "engine/widgets/Button.h"

namespace velmora {

/// A button into the shop, wherever the lobby shows one. `objTagSale`, when there is one, marks the weekend sale.
class ButtonGoToShop : public Component {
private:
    void OnStart() override;
    void OnClick();

    Ref<Button> btnGoShop;
    OptionalRef<SceneObject> objTagSale;

    BOOST_DESCRIBE_CLASS(ButtonGoToShop, (Component), (), (), (btnGoShop, objTagSale))
};

}  // namespace velmora
