#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/AnimationClip.h"

namespace velmora {

class CanvasGroup;
class Drawable;
class Image;

/// Plays keyframed clips on its object and those below, one clip at a time; docs/motion.md gives the form. Switched
/// off, it holds its pose. Each activation of its object starts the default clip afresh.
class Animator : public Component {
public:
    /// Plays the clip that `triggers` gives for the name, or else the clip of that name.
    void SetTrigger(std::string_view trigger);
    /// Shows the clip's first pose at once, or as soon as the animator is live. An unknown name is a content error.
    void Play(std::string_view clip);
    /// Shows the pose at that share of the clip and stays there.
    void Sample(std::string_view clip, float share);

    bool HasClip(std::string_view clip) const { return bound.contains(clip); }
    /// What `SetTrigger` would play; null when there is no such clip.
    const AnimationClip* TriggeredClip(std::string_view trigger) const;
    /// Empty when no clip is running.
    std::string_view Playing() const { return playing ? playing->name : std::string_view(); }

    void Check(const ContentNode& at);

    /// With the name of a clip that has reached its end; a looping clip has none.
    Event<std::string_view> clipEnded;
    float speed = 1;
    bool ignoreTimeScale = false;

private:
    struct BoundTrack {
        void Show(float time) const;

        const AnimationTrack* keys;
        Ref<SceneObject> object;
        Vec2 rest;
        Ref<CanvasGroup> group;
        Ref<Drawable> drawable;
        Ref<Image> image;
    };
    struct BoundClip {
        std::string_view name;
        const AnimationClip* clip;
        std::vector<BoundTrack> tracks;
    };

    void OnEnable() override;
    void OnFrame() override;

    BoundTrack Bind(const std::string& path, const AnimationTrack& keys, const ContentNode& at) const;
    const BoundClip& Named(std::string_view clip) const;
    static void Show(const BoundClip& clip, float time);

    AnimationClips clips;
    std::string defaultClip;
    std::map<std::string, std::string, std::less<>> triggers;

    std::map<std::string_view, BoundClip> bound;
    const BoundClip* playing = nullptr;
    float time = 0;
    /// The object's activation in which a clip was last chosen.
    std::optional<uint32_t> chosenIn;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (speed, ignoreTimeScale), (), (clips, defaultClip, triggers))
};

}  // namespace velmora
