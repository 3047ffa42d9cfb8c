/*
 * Opens the shop on a tap, and marks the button with the weekend sale as it was when the button
 * started.
 */
#include "lobby/ButtonGoToShop.h"

#include "data/UserDataManager.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/shop/UI_Shop.h"
#include "services/analytics/AnalyticHelper.h"
#include "ui/ShopDoor.h"

namespace velmora {
namespace {

/// The first visits to the shop of a new player are counted.
constexpr int kEarlyLevel = 9;

}  // namespace

void ButtonGoToShop::OnStart() {
    btnGoShop->onClick.Add(this, &ButtonGoToShop::OnClick);
    if (objTagSale) objTagSale->SetActive(UI_Shop::IsHaveWeekendSale());
}

void ButtonGoToShop::OnClick() {
    // Read before opening, so that the branch goes by the state at the tap.
    const bool isReady = ShopDoor::IsStoreReady();
    ShopDoor::Open();
    if (!isReady) {
        // A store that was not ready gets a refresh of its in-app offers instead of a logged
        // visit. Otherwise the visit is logged in the first hotel up to level value 9; at 10 it no
        // longer is.
        PopUpSaleManager::RefreshInApp();
    } else if (UserDataManager::GetCurrentRegion() == 0 && UserDataManager::GetCurrentLocation() == 0 &&
               UserDataManager::GetCurrentLevel() <= kEarlyLevel) {
        AnalyticHelper::LogEvent("click_go_shop");
    }
}

}  // namespace velmora
