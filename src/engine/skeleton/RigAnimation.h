#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Pose.h"
#include "engine/tween/Ease.h"

namespace velmora {

/// A named motion of a rig: keys in time for some of its bones and slots.
struct RigAnimation {
    template <class T>
    struct Key {
        float time = 0;
        T value{};
        /// Of the way from the key before.
        Ease ease = Ease::Linear;
    };

    /// One property of one bone or slot. It has at least one key.
    template <class T>
    struct Channel {
        size_t target = 0;
        std::vector<Key<T>> keys;
    };

    /// Overwrites what it has keys for, and leaves the rest.
    void Apply(float time, Pose& pose) const;

    std::string name;
    float length = 0;
    std::vector<Channel<Vec2>> moves, scales;
    std::vector<Channel<float>> turns;
    std::vector<Channel<std::string>> shows;
    std::vector<Channel<Color>> colors;
};

}  // namespace velmora
