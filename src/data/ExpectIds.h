#pragma once

#include "data/FindBy.h"
#include "engine/assets/ContentNode.h"

namespace velmora {

/// Fails unless the records have the ids 1, 2, 3 and so on. `kind` is what the error calls one of them.
template <class List>
void ExpectIdsInOrder(const ContentNode& at, std::string_view kind, const List& list) {
    int id = 0;
    for (const auto& record : list) {
        if (record.id != ++id) at.Fail(fmt::format("expected {} {}, found {}", kind, id, record.id));
    }
}

template <class List>
void ExpectUniqueIds(const ContentNode& at, std::string_view kind, const List& list) {
    for (const auto& record : list) {
        if (FindById(list, record.id) != &record) at.Fail(fmt::format("{} {} is listed twice", kind, record.id));
    }
}

}  // namespace velmora
