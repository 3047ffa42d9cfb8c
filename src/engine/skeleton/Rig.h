#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/skeleton/RigAnimation.h"

namespace velmora {

/// What all skeletons of one kind share: bones, slots, skins and animations. Its file is described in docs/rigs.md.
struct Rig {
    /// The name of the skin that the others fall back on, and of a slot's only attachment.
    static constexpr std::string_view kDefault = "default";

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<size_t> parent;
        Vec2 at{0};
        float turn = 0;
        Vec2 scale{1};
    };

    struct Slot {
        std::string name;
        size_t bone = 0;
        std::string show{kDefault};
        Color color;
    };

    struct Skin {
        std::string name;
        /// For each slot, its attachments by name.
        std::vector<std::map<std::string, Sprite, std::less<>>> slots;
    };

    /// Empty when neither that skin nor the default one has the attachment.
    Sprite Attachment(size_t skin, size_t slot, std::string_view name) const;
    void ResetToSetup(Pose& pose) const;

    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    /// The default skin is the first.
    std::vector<Skin> skins{{std::string(kDefault), {}}};
    std::vector<RigAnimation> animations;
    /// Art pixels to one unit of the bones and keys.
    float artScale = 1;
    /// The seconds in which an animation takes over from the one before.
    float mix = 0;
};

/// The place of a bone, slot, skin or animation in its list.
template <class T>
std::optional<size_t> IndexByName(const std::vector<T>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &T::name);
    if (found == list.end()) return std::nullopt;
    return static_cast<size_t>(found - list.begin());
}

/// The same for a name in content; blames `at` when there is none.
template <class T>
size_t RequireByName(const std::vector<T>& list, std::string_view name, std::string_view what, const ContentNode& at) {
    if (const auto index = IndexByName(list, name)) return *index;
    at.Fail("unknown " + std::string(what) + " \"" + std::string(name) + "\"");
}

void ReadValue(const ContentNode& node, Rig& rig);

}  // namespace velmora
