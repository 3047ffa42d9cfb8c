#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace velmora {

class SceneObject;
struct View;

/// Shuffles, random picks, and the way from the world onto a canvas.
class Utils {
public:
    /// The shuffles' own generator. Its seed comes from the application's, so that a run repeats.
    static Random& Rng();

    template <class List>
    static void Shuffle(List& list) {
        for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[n - 1], list[Rng().Range(0, n)]);
    }

    /// A default `T` when the list is empty.
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        return list.empty() ? T{} : list[Random::Shared().Range(0, static_cast<int>(list.size()))];
    }

    /// The local point of `canvasRect` that lies on the same spot of the screen as `position` seen through `camera`.
    static Vec2 WorldToCanvasPosition(const SceneObject& canvasRect, const View& camera, Vec2 position);
};

}  // namespace velmora
