/*
 * Shows lines of talk in one bubble per speaker and keeps the parent object active only while a
 * bubble is out. Every `ShowContent` ends in `BringOut`, which switches the object on, fills the
 * bubble and shows it; each bubble reports back through `OnAElementDisable`, which may switch the
 * object off again. Rewards also act as a toggle, for which `currentContentIndex`, `rewardBubble`
 * and `dismissedContentIndex` remember what is showing and what the current touch has just hidden.
 */
#include "ui/bubbles/UI_Description.h"

#include "engine/input/Input.h"
#include "shell/language/LanguageManager.h"
#include "ui/bubbles/DescriptionTalkElement.h"

namespace velmora {
namespace {

using ContentDefault = UI_Description::ContentDefault;

/// The kinds of reward that have lines come first in both enumerations, in the same order.
std::optional<ContentDefault> mapContent(RewardType type) {
    // Only the last shared value, 7, is compared. That catches a kind added to or removed from one
    // enumeration, but not two earlier kinds that trade places.
    static_assert(static_cast<int>(RewardType::INFINITY_HEART) == static_cast<int>(ContentDefault::INFINITY_HEART));
    if (type > RewardType::INFINITY_HEART) return std::nullopt;
    return static_cast<ContentDefault>(type);
}

}  // namespace

void UI_Description::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    // The base call can leave this component gone, and then nothing may be wired to it.
    if (IsGone()) return;
    Object().SetActive(false);
    for (const auto& bubble : _descriptionTalkElements) bubble->Init(*this);
    // Each new press forgets the last dismissal, so the check in the reward overload concerns only
    // the touch that hid the bubble.
    Input::AnyDown().Add(this, [this](const Pointer&) { dismissedContentIndex = kNoContent; });
}

void UI_Description::OnFrame() {
    for (const auto& bubble : _descriptionTalkElements) {
        if (bubble->IsActiving()) bubble->UpdateLivingState();
    }
}

void UI_Description::ShowContent(std::string_view content, BubblePoint position, float lifeTime, bool isSkippable,
                                 IndexTalkStaff indexTalk) {
    BringOut(indexTalk, content, position, lifeTime, isSkippable);
}

void UI_Description::ShowContent(ContentDefault contentDefault, BubblePoint position, float lifeTime, bool isSkippable,
                                 IndexTalkStaff indexTalk) {
    BringOut(indexTalk, LineOf(contentDefault), position, lifeTime, isSkippable);
}

void UI_Description::ShowContent(RewardType rewardType, BubblePoint position, float lifeTime, bool isSkippable,
                                 IndexTalkStaff indexTalk) {
    DescriptionTalkElement* bubble = BubbleOf(indexTalk);
    const std::optional<ContentDefault> set = mapContent(rewardType);
    if (!bubble || !set) return;

    const int index = static_cast<int>(*set);
    // The second tap on a reward hid its bubble going down, and must not bring it back coming up.
    if (index == dismissedContentIndex && Input::TouchEnded()) return;
    // Asking again hides a skippable line. One that may not be skipped falls through and is
    // started afresh.
    if (index == currentContentIndex && bubble->IsActiving() && bubble->IsAllowSkip())
        return bubble->DisableDescription();

    // `BringOut` clears `currentContentIndex` when it reuses the reward bubble, so the index has
    // to be set after it.
    rewardBubble = BringOut(indexTalk, LineOf(*set), position, lifeTime, isSkippable);
    currentContentIndex = index;
}

void UI_Description::ShowContent(ContentDefault contentDefault, SceneObject& followTrans, Vec2 offset, float lifeTime,
                                 bool isSkippable, IndexTalkStaff indexTalk, int indexContent) {
    // This also rules out a speaker without a bubble, which is why the result of `BringOut` can be
    // used below without a null check.
    if (!IsAvailableContentIndex(indexTalk)) return;
    BringOut(indexTalk, LineOf(contentDefault, indexContent), {followTrans, offset}, lifeTime, isSkippable)
        ->SetFollowTransf(followTrans, offset);
}

DescriptionTalkElement* UI_Description::BringOut(IndexTalkStaff indexTalk, std::string_view content,
                                                 BubblePoint position, float lifeTime, bool isSkippable) {
    DescriptionTalkElement* bubble = BubbleOf(indexTalk);
    if (!bubble) return nullptr;
    // Whatever this bubble says next replaces the reward's line, so a later request for that
    // reward must show it and not hide it.
    if (bubble == rewardBubble) currentContentIndex = kNoContent;
    isShowingContent = true;
    Object().SetActive(true);
    bubble->SetContent(content, isSkippable, lifeTime);
    bubble->Show(position);
    return bubble;
}

void UI_Description::DisableAllDescription() {
    for (const auto& bubble : _descriptionTalkElements) bubble->DisableDescription();
}

void UI_Description::OnAElementDisable(const DescriptionTalkElement& bubble, bool byTouch) {
    if (&bubble == rewardBubble) {
        // Copied before the index is cleared on the next line. If the bubble was saying something
        // other than a reward, this copies -1, which matches no reward.
        if (byTouch) dismissedContentIndex = currentContentIndex;
        currentContentIndex = kNoContent;
    }
    // Another speaker may still be talking, so all bubbles are asked. The reporting bubble must
    // already count as inactive, or the object would stay on.
    isShowingContent =
        std::ranges::any_of(_descriptionTalkElements, [](const auto& other) { return other->IsActiving(); });
    Object().SetActive(isShowingContent);
}

bool UI_Description::IsAvailableContentIndex(IndexTalkStaff indexTalk) const {
    const DescriptionTalkElement* bubble = BubbleOf(indexTalk);
    return bubble && (!bubble->IsActiving() || bubble->IsAllowSkip());
}

const DescriptionData& UI_Description::GetTalkContent(ContentDefault contentDefault) const {
    // The list is indexed by the enumeration's value, so it needs 16 entries, up to
    // `DESCRIPTION_LOSE` at 15; `at` throws if one is lacking.
    return _resource->listData.at(static_cast<size_t>(contentDefault));
}

DescriptionTalkElement* UI_Description::BubbleOf(IndexTalkStaff indexTalk) const {
    const auto index = static_cast<size_t>(indexTalk);
    // With two bubbles in the list, `General`, which is 2, gives null.
    return index < _descriptionTalkElements.size() ? _descriptionTalkElements[index].Get() : nullptr;
}

std::string UI_Description::LineOf(ContentDefault contentDefault, int index) const {
    return Localized(GetTalkContent(contentDefault).content(index));
}

}  // namespace velmora
