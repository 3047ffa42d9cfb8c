#pragma once

#include "support/EngineTest.h"

namespace velmora {

/// An engine test whose content has the game's fonts, and the sprites "art/wide" (40 by 20) and "art/pill" (the same,
/// with borders of 10).
class WidgetTest : public EngineTest {
public:
    WidgetTest() {
        std::filesystem::create_directory_symlink(VELMORA_CONTENT_FOLDER "/fonts", content.Path() / "fonts");
        content.Write("atlases/art.json", R"({"pages": [[64, 64]], "white": [[60, 60]], "sprites": {
            "wide": {"page": 0, "rect": [0, 0, 40, 20], "pivot": [0.5, 0]},
            "pill": {"page": 0, "rect": [0, 20, 40, 20], "pivot": [0.5, 0.5], "slice": [10, 10, 10, 10]}}})");
    }
};

MATCHER_P4(IsRect, left, bottom, right, top, "") {
    *result_listener << fmt::format("which is {}, {}, {}, {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    return glm::distance(arg.min, Vec2(left, bottom)) + glm::distance(arg.max, Vec2(right, top)) < 0.01f;
}

}  // namespace velmora
