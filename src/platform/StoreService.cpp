/*
 * Gives each purchase failure a fixed text name.
 */
#include "platform/StoreService.h"

namespace velmora {

std::string_view ToString(PurchaseFailure failure) {
    switch (failure) {
        case PurchaseFailure::UserCancelled:
            return "UserCancelled";
        case PurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        // Unknown shares the return below with any value outside the enum, such as one cast from
        // an integer, so every path returns text.
        case PurchaseFailure::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace velmora
