/*
 * Picks a line from a set, and rejects a loaded table with an empty set or a wrong number of sets.
 */
#include "ui/bubbles/DescriptionResource.h"

#include "engine/core/Random.h"
#include "ui/bubbles/UI_Description.h"

namespace velmora {

const std::string& DescriptionData::content(int index) const {
    const int count = static_cast<int>(contents.size());
    // With 3 lines, index 1 gives the second, while -1 or 3 draws one at random.
    return contents.at(index >= 0 && index < count ? index : Random::Shared().Range(0, count));
}

void DescriptionData::Check(const ContentNode& at) const {
    if (contents.empty()) at.Fail("expected at least one line");
}

void DescriptionResource::Check(const ContentNode& at) const {
    constexpr size_t kSets = NamesOf(boost::describe::describe_enumerators<UI_Description::ContentDefault>()).size();
    if (listData.size() != kSets) at.Fail(fmt::format("expected {} sets of lines", kSets));
}

}  // namespace velmora
