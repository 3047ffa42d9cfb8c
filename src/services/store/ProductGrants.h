#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace velmora {

/// What each product gives, found from the product's identifier alone: `AppState<ProductGrants>()`. Whoever sells a
/// pack sets the grant of its product when the game starts, from the pack assets, so that a purchase delivered at
/// any time, also at a later start or after its sale has ended, grants what it names.
///
/// A grant gives the pack's contents and marks whatever the pack records (bought, done). It is run inside one save
/// transaction with the purchase's own mark, and must neither open a screen nor depend on one being open.
class ProductGrants {
public:
    using Grant = std::function<void(const std::string& productId)>;

    /// Replaces any grant set before for that product.
    static void Set(std::string_view productId, Grant grant);
    /// None when no one sells that product.
    static const Grant* Find(std::string_view productId);

    std::map<std::string, Grant, std::less<>> grants;
};

}  // namespace velmora
