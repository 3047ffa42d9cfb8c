#pragma once

#include <algorithm>
#include <type_traits>

namespace velmora {

/// The first record of the list whose `field` has that value; null when there is none.
template <class List, class Record, class Field>
auto* FindBy(List& list, Field Record::*field, const std::type_identity_t<Field>& value) {
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

template <class List>
auto* FindById(List& list, int id) {
    return FindBy(list, &List::value_type::id, id);
}

}  // namespace velmora
