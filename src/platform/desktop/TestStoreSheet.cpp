/*
 * Shows a product with its price and remembers the last button pressed. It neither closes itself
 * nor reports the choice: its user reads GetChoice, which is None until a press.
 */
#include "platform/desktop/TestStoreSheet.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace velmora {

void TestStoreSheet::SetProduct(std::string_view productId, std::string_view priceText) {
    txtProduct->SetText(productId);
    txtPrice->SetText(priceText);
}

void TestStoreSheet::OnStart() {
    btnBuy->onClick.Add(this, [this] { choice = Choice::Buy; });
    btnCancel->onClick.Add(this, [this] { choice = Choice::Cancel; });
}

}  // namespace velmora
