#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Text;

/// The desktop store's confirmation sheet: which product, at which price, and plainly that no money is charged.
class TestStoreSheet : public Component {
public:
    static constexpr const char* kTemplate = "store/test_sheet";

    enum class Choice { None, Buy, Cancel };

    void SetProduct(std::string_view productId, std::string_view priceText);
    Choice GetChoice() const { return choice; }

private:
    void OnStart() override;

    Ref<Text> txtProduct;
    Ref<Text> txtPrice;
    Ref<Button> btnBuy;
    Ref<Button> btnCancel;
    Choice choice = Choice::None;

    BOOST_DESCRIBE_CLASS(TestStoreSheet, (Component), (), (), (txtProduct, txtPrice, btnBuy, btnCancel))
};

}  // namespace velmora
