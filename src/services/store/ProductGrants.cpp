/*
 * Keeps the grants in one application-wide map. Find returns a pointer into it, which stays valid
 * as other products are added, while setting the same product again replaces the function behind
 * it.
 */
#include "services/store/ProductGrants.h"

#include "engine/core/Application.h"

namespace velmora {

void ProductGrants::Set(std::string_view productId, Grant grant) {
    AppState<ProductGrants>().grants.insert_or_assign(std::string(productId), std::move(grant));
}

const ProductGrants::Grant* ProductGrants::Find(std::string_view productId) {
    const auto& grants = AppState<ProductGrants>().grants;
    const auto found = grants.find(productId);
    return found == grants.end() ? nullptr : &found->second;
}

}  // namespace velmora
