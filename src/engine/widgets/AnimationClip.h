#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/tween/Ease.h"

namespace velmora {

/// The keys of one property. In JSON each is `[seconds, value]`, or `[seconds, value, ease]` with the ease of the way
/// to that key, which is otherwise linear.
template <class T>
struct Keys {
    struct Key {
        float time;
        T value;
        Ease ease;
    };

    explicit operator bool() const { return !list.empty(); }
    float End() const { return list.empty() ? 0 : list.back().time; }

    T At(float time) const {
        const auto next = std::ranges::upper_bound(list, time, {}, &Key::time);
        if (next == list.begin()) return next->value;
        const Key& last = *std::prev(next);
        if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, Sprite>) {
            if (next != list.end()) {
                const float share = (time - last.time) / (next->time - last.time);
                return Lerp(last.value, next->value, Evaluate(next->ease, share));
            }
        }
        return last.value;
    }

    std::vector<Key> list;
};

template <class T>
void ReadValue(const ContentNode& node, Keys<T>& keys) {
    for (const ContentNode& key : node.Items()) {
        const std::vector<ContentNode> parts = key.Items();
        if (parts.size() != 2 && parts.size() != 3) key.Fail("expected [seconds, value] or [seconds, value, ease]");
        const auto time = Read<float>(parts[0]);
        if (time < keys.End()) key.Fail("expected keys in the order of time, from 0");
        keys.list.push_back({time, Read<T>(parts[1]), parts.size() == 3 ? Read<Ease>(parts[2]) : Ease::Linear});
    }
}

/// What a clip does to one object.
struct AnimationTrack {
    float End() const;

    Keys<Vec2> position;
    /// From the place that content gave the object.
    Keys<Vec2> offset;
    Keys<Vec2> scale;
    Keys<float> rotation;
    Keys<float> alpha;
    Keys<Color> color;
    Keys<Sprite> sprite;
    Keys<bool> active;
    Keys<float> fillAmount;
};
BOOST_DESCRIBE_STRUCT(AnimationTrack, (), (position, offset, scale, rotation, alpha, color, sprite, active, fillAmount))

/// A keyframed animation of some objects, which it knows by name.
struct AnimationClip {
    void Check(const ContentNode& at);

    std::map<std::string, AnimationTrack> tracks;
    /// Never less than the time of its last key.
    float length = 0;
    bool loop = false;
    /// The clip that follows.
    std::string next;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (), (tracks, length, loop, next))

/// Clips by name. In JSON, either they themselves or the path of a file that holds them.
struct AnimationClips {
    using Table = std::map<std::string, AnimationClip>;
    Asset<Table> table;
};

void ReadValue(const ContentNode& node, AnimationClips& clips);

}  // namespace velmora
