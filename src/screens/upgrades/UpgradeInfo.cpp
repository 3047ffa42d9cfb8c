/*
 * Fills the property rows that compare an item's present tier with the next.
 * UpgradeInfoController::Init picks the two tiers, asks ChangedFields which values differ anywhere
 * along the tiers, and shows and orders the rows of those types. Each such row then gets its two
 * numbers, read through ValueOf, and the item's progress, from which UpgradeInfo::Init sets texts,
 * bar and arrow.
 */
#include "screens/upgrades/UpgradeInfo.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/hotel/ItemData.h"
#include "data/save/Progress.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace velmora {
namespace {

/// In the order in which the tier declares them.
constexpr std::array kCompared{InfoType::bonusWaitTime, InfoType::CheckinCost, InfoType::CheckOutCost,
                               InfoType::completeTime,  InfoType::Slot,        InfoType::Price};

float ValueOf(const UpgradeData& tier, InfoType type) {
    switch (type) {
        case InfoType::completeTime:
            return tier.completeTime;
        case InfoType::CheckinCost:
            return static_cast<float>(tier.checkInCost);
        case InfoType::CheckOutCost:
            return static_cast<float>(tier.checkOutCost);
        case InfoType::bonusWaitTime:
            return tier.bonusWaitTime;
        case InfoType::Price:
            return static_cast<float>(tier.price);
        case InfoType::Slot:
            return static_cast<float>(tier.slot);
    }
    return 0;
}

// The g format drops trailing zeros: 3.0 gives "3", and 2.5 in seconds gives "2.5.sec".
std::string Shortest(float value, bool inSeconds) {
    return inSeconds ? fmt::format("{:g}.sec", value) : fmt::format("{:g}", value);
}

}  // namespace

void UpgradeInfo::Init(float currentValue, float nextValue, float progress, bool isMax) {
    // A Slot row shows the arrow just when this step changes the number; other rows show it
    // whenever isMax is false, even if this step leaves their value as it is.
    const bool showNext = type == InfoType::Slot ? currentValue != nextValue : !isMax;
    _arrow->SetActive(showNext);
    _arrowAnim->SetActive(showNext);
    _nextValue->Object().SetActive(showNext);

    const bool inSeconds = type == InfoType::completeTime || type == InfoType::bonusWaitTime;
    _currentValue->SetText(Shortest(currentValue, inSeconds));
    _nextValue->SetText(Shortest(nextValue, inSeconds));

    const SceneObject& track = *_arrowAnim->Parent();
    const float width = track.Size().x, own = _arrowAnim->Size().x;
    SceneObject& graphic = _arrowAnim->Child(0);
    if (type != InfoType::completeTime) {
        // With a track 200 wide and an arrow 20 wide, progress 0.5 fills half and puts the arrow
        // at 110; the floor of 0.1 keeps some bar visible at tier 0.
        const float a = std::max(progress, 0.1f);
        _progress->fillAmount = isMax ? 1 : a;
        graphic.SetScale(Vec2(1, 1));
        _arrowAnim->SetAnchoredPosition({a * width + 0.5f * own, 0});
    } else {
        // Completion time runs the other way: on the same track, progress 0.25 leaves 0.75 filled,
        // and the mirrored arrow sits at 140.
        const float a = 1 - progress;
        _progress->fillAmount = isMax ? 0 : a;
        graphic.SetScale(Vec2(-1, 1));
        _arrowAnim->SetAnchoredPosition({a * width - 0.5f * own, 0});
    }
}

std::vector<InfoType> UpgradeInfoController::ChangedFields(const ItemData& data) {
    std::vector<InfoType> listed;
    const auto& tiers = data.upgradeInfo;
    // Prices 10, 20, 20 with slots 1, 1, 2 list Price, then Slot; an item with fewer than two
    // tiers lists nothing.
    for (size_t index = 1; index < tiers.size(); ++index) {
        for (InfoType type : kCompared) {
            if (ValueOf(tiers[index - 1], type) != ValueOf(tiers[index], type) &&
                std::ranges::find(listed, type) == listed.end()) {
                listed.push_back(type);
            }
        }
    }
    return listed;
}

void UpgradeInfoController::Init(const ItemData& data, const Upgrade& userdata, bool isMaxUpgrade) {
    const auto& tiers = data.upgradeInfo;
    if (tiers.empty()) return;
    const size_t last = tiers.size() - 1;
    const size_t tier = std::min<size_t>(static_cast<size_t>(std::max(0, userdata.tier)), last);
    const UpgradeData& current = tiers[tier];
    // At the top both values are the same, which also hides the arrow of a Slot row.
    const UpgradeData& next = isMaxUpgrade ? current : tiers[std::min(tier + 1, last)];
    for (SceneObject* row : Object().Children()) row->SetActive(false);
    // Tier 1 of three tiers gives 0.5; a single tier counts as complete, which avoids dividing by
    // zero.
    const float progress = last ? static_cast<float>(tier) / static_cast<float>(last) : 1.0f;
    size_t place = 0;
    for (InfoType type : ChangedFields(data)) {
        for (const Ref<UpgradeInfo>& row : _list) {
            if (!row || row->type != type) continue;
            row->Object().SetActive(true);
            row->Object().SetSiblingIndex(place++);
            row->Init(ValueOf(current, type), ValueOf(next, type), progress, isMaxUpgrade);
        }
    }
}

}  // namespace velmora
