/*
 * Adds the interface's component types to the registry that it is given: the layer types first,
 * through their own function, then the types named here, then the dormant ones. The registry is
 * filled in place, and nothing is kept afterwards.
 */
#include "ui/UiComponents.h"
#include "ui/layers/LayerComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Text.h"
#include "ui/bubbles/DescriptionTalkElement.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/dormant/DormantComponents.h"
#include "ui/lives/LivesController.h"
#include "ui/lives/dormant/LifeButton.h"
#include "ui/wallet/CurrencyElement.h"
#include "ui/wallet/DataUserProcess.h"
#include "ui/wallet/DataUserShowValue.h"
#include "ui/wallet/GlobalCurrency.h"
#include "ui/widgets/BaseNotify.h"
#include "ui/widgets/ExtendButton.h"
#include "ui/widgets/MiniPool.h"
#include "ui/widgets/PlayButtonAnimation.h"
#include "ui/widgets/ScrollHelper.h"
#include "ui/widgets/UI_RewardObject.h"

namespace velmora {

void RegisterUiComponents(ComponentTypes& types) {
    RegisterLayerComponents(types);
    // Add takes several types at once, so a new component joins with its header above and its name
    // in one of these lists.
    types.Add<CurrencyElement, DataUserProcess, DataUserShowValue, GlobalCurrency>();
    types.Add<LivesController, LifeButton>();
    types.Add<PlayButtonAnimation>();
    types.Add<BaseNotify, ExtendButton, MiniPool, ScrollHelper, UI_RewardObject>();
    types.Add<UI_Description, DescriptionTalkElement>();
    RegisterDormantUiComponents(types);
}

}  // namespace velmora
