#include "drive/Sight.h"
#include "support/WidgetTest.h"

namespace velmora {
namespace {

using OverlapsTest = WidgetTest;

std::vector<std::string> Found() {
    std::vector<std::string> found;
    for (const Overlap& overlap : Overlaps())
        found.push_back(overlap.target->name + " over " + (overlap.other ? overlap.other->name : overlap.text));
    return found;
}

TEST_F(OverlapsTest, FindsATargetOverAnotherThingButNotOverItsOwn) {
    Make(R"({"Canvas": {}, "Raycaster": {}, "children": [
        {"name": "veil", "anchor": "fill", "Button": {}},
        {"name": "count", "position": [0, 200], "size": [120, 40], "Text": {"text": "200", "fontSize": 32}},
        {"name": "close", "position": [30, 200], "size": 60, "Button": {}},
        {"name": "ok", "position": [0, -200], "size": [200, 60], "Button": {},
         "children": [{"name": "label", "anchor": "fill", "Text": {"text": "OK", "fontSize": 32}}]},
        {"name": "hidden", "position": [-400, 0], "size": [120, 40], "Text": {"text": "Shut", "fontSize": 32}},
        {"name": "panel", "position": [-400, 0], "size": 200, "Image": {}},
        {"name": "shut", "position": [-400, 0], "size": 60, "Button": {}},
        {"name": "big", "position": [400, 0], "size": [200, 100], "Button": {},
         "children": [{"name": "inner", "position": [-50, 0], "size": 60, "Button": {}}]},
        {"name": "small", "position": [480, 0], "size": 60, "Button": {}}]})");
    Frames(1);
    // The veil takes a tap anywhere, the label is the button's own, a panel hides the text under the other button, and
    // the inner button is part of the big one.
    EXPECT_THAT(Found(), testing::UnorderedElementsAre("close over 200", "small over big"));
}

}  // namespace
}  // namespace velmora
