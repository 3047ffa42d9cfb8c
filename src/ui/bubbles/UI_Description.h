#pragma once

#include "engine/assets/Asset.h"
#include "shell/events/RewardType.h"
#include "shell/singletons/SingletonMonoBehavior.h"
#include "ui/bubbles/BubblePoint.h"
#include "ui/bubbles/DescriptionResource.h"

namespace velmora {

class DescriptionTalkElement;

/// The speech bubbles, one for each speaker. Its object is active exactly while one of them is out. A line stays for
/// `lifeTime` seconds; a touch anywhere hides it, at once if it is skippable and otherwise after two seconds.
class UI_Description : public SingletonMonoBehavior<UI_Description> {
public:
    enum class IndexTalkStaff { Receptionist, Supervisor, General };
    BOOST_DESCRIBE_NESTED_ENUM(IndexTalkStaff, Receptionist, Supervisor, General)

    enum class ContentDefault {
        COIN,
        DIAMOND,
        SPEED_BOOSTER,
        WORK_BOOSTER,
        X2_COIN_BOOSTER,
        MAGIC_WANT_HELPER,
        DISCO_HELPER,
        INFINITY_HEART,
        DESCRIPTION_HOT_SEASON,
        DESCRIPTION_GREETING,
        DESCRIPTION_RANDOM_TALK_SUP,
        DESCRIPTION_RANDOM_TALK_REC,
        DESCRIPTION_ENDING_TALK_SUP,
        DESCRIPTION_ENDING_TALK_REC,
        DESCRIPTION_WIN,
        DESCRIPTION_LOSE,
    };
    BOOST_DESCRIBE_NESTED_ENUM(ContentDefault, COIN, DIAMOND, SPEED_BOOSTER, WORK_BOOSTER, X2_COIN_BOOSTER,
                               MAGIC_WANT_HELPER, DISCO_HELPER, INFINITY_HEART, DESCRIPTION_HOT_SEASON,
                               DESCRIPTION_GREETING, DESCRIPTION_RANDOM_TALK_SUP, DESCRIPTION_RANDOM_TALK_REC,
                               DESCRIPTION_ENDING_TALK_SUP, DESCRIPTION_ENDING_TALK_REC, DESCRIPTION_WIN,
                               DESCRIPTION_LOSE)

    /// A text as it stands, in place of whatever that speaker is saying.
    void ShowContent(std::string_view content, BubblePoint position, float lifeTime, bool isSkippable,
                     IndexTalkStaff indexTalk = IndexTalkStaff::General);
    /// The same with a random line of a set.
    void ShowContent(ContentDefault contentDefault, BubblePoint position, float lifeTime, bool isSkippable,
                     IndexTalkStaff indexTalk = IndexTalkStaff::General);
    /// Says what a reward is, or stops saying so when asked again. Timed boosters and tokens have no lines.
    void ShowContent(RewardType rewardType, BubblePoint position, float lifeTime, bool isSkippable,
                     IndexTalkStaff indexTalk = IndexTalkStaff::General);
    /// A line of a set, random for -1, that follows an object. It is dropped unless the speaker is available.
    void ShowContent(ContentDefault contentDefault, SceneObject& followTrans, Vec2 offset, float lifeTime,
                     bool isSkippable, IndexTalkStaff indexTalk, int indexContent = -1);

    void DisableAllDescription();
    bool IsShowingContent() const { return isShowingContent; }
    /// The speaker is silent, or says something that may be skipped.
    bool IsAvailableContentIndex(IndexTalkStaff indexTalk) const;
    const DescriptionData& GetTalkContent(ContentDefault contentDefault) const;

    /// For the bubbles, each time one goes away.
    void OnAElementDisable(const DescriptionTalkElement& bubble, bool byTouch);

private:
    static constexpr int kNoContent = -1;

    void OnCreate() override;
    void OnFrame() override;

    DescriptionTalkElement* BubbleOf(IndexTalkStaff indexTalk) const;
    std::string LineOf(ContentDefault contentDefault, int index = -1) const;
    /// Null when the speaker has no bubble.
    DescriptionTalkElement* BringOut(IndexTalkStaff indexTalk, std::string_view content, BubblePoint position,
                                     float lifeTime, bool isSkippable);

    Asset<DescriptionResource> _resource;
    std::vector<Ref<DescriptionTalkElement>> _descriptionTalkElements;
    /// The reward's set that `rewardBubble` is showing.
    int currentContentIndex = kNoContent;
    Ref<DescriptionTalkElement> rewardBubble;
    /// The reward's set that the latest touch hid as it went down.
    int dismissedContentIndex = kNoContent;
    bool isShowingContent = false;

    BOOST_DESCRIBE_CLASS(UI_Description, (SingletonMonoBehavior<UI_Description>), (), (),
                         (_resource, _descriptionTalkElements))
};

}  // namespace velmora
