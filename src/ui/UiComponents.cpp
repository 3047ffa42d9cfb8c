#include "ui/UiComponents.h"
#include "ui/layers/LayerComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "ui/wallet/CurrencyElement.h"
#include "ui/wallet/DataUserProcess.h"
#include "ui/wallet/DataUserShowValue.h"
#include "ui/wallet/GlobalCurrency.h"
#include "ui/lives/LivesController.h"
#include "ui/lives/dormant/LifeButton.h"
#include "ui/widgets/PlayButtonAnimation.h"

namespace velmora {

void RegisterUiComponents(ComponentTypes& types) {
    RegisterLayerComponents(types);
    types.Add<CurrencyElement, DataUserProcess, DataUserShowValue, GlobalCurrency>();
    types.Add<LivesController, LifeButton>();
    types.Add<PlayButtonAnimation>();
}

}  // namespace velmora
