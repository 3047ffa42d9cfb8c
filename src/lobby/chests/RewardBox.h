#pragma once

#include "data/hotel/ChapterChest.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace velmora {

class Button;
class ParticleSystem;
class Skeleton;

/// One chest on the level bar. A reached chest opens with a shake and a burst and hands its content to the reward
/// popup; one that is opened already, or not yet reached, only says so.
class RewardBox : public Component {
public:
    void SetData(const ChapterChest& data);
    /// Shows the tick or hides it, and forgets that the bar has just reached it.
    void SetOpened();
    /// `callback` runs once the reward has been collected, not when the chest only answers with its bubble.
    void OpenBox(Action callback);

    bool IsOpened() const;
    const ChapterChest& Data() const { return _data; }
    Button& Hit() { return *hit; }

    int level = 0;
    bool isBigBox = false;
    /// The bar has reached it in this visit, and it is not opened.
    bool canOpen = false;

private:
    Task Open(Action callback);
    Task Burst();
    /// The popup has granted the reward; runs in the same transaction as the grant.
    void MarkOpened() const;
    void OnCollected(const Action& callback);

    ChapterChest _data;
    Ref<Skeleton> anim;
    std::string animName = "open_bar";
    Ref<SceneObject> tick;
    Ref<Button> hit;
    OptionalRef<ParticleSystem> fxParticle;
    /// A language key, with the level as its argument.
    std::string description;

    BOOST_DESCRIBE_CLASS(RewardBox, (Component), (isBigBox), (), (anim, animName, tick, hit, fxParticle))
};

}  // namespace velmora
