/*
 * Draws the poses of a rig's animations as a grid in one PNG, a labelled row for each animation.
 * All the poses are made and measured before one is placed, because the largest extents set the
 * size of every cell. The screen is then sized to the grid and the camera to the screen, so those
 * steps must keep their order. The application has to exist before the rig is loaded.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Text.h"

namespace velmora {
namespace {

constexpr float kGap = 8;
constexpr float kLabelWidth = 130;

struct SheetOptions {
    std::string rig;
    std::string skin{Rig::kDefault};
    std::vector<std::string> animations;
    int frames = 8;
    float scale = 2;
    std::string out = "poses.png";
};

// The frames divide the duration evenly from its start and leave out its end: 8 frames of a 2
// second animation show 0, 0.25 and so on to 1.75.
Skeleton& AddPose(const SheetOptions& options, const std::string& animation, int frame) {
    auto& skeleton = SceneObject::Create(options.rig).Add<Skeleton>();
    skeleton.SetRig(Asset<Rig>::Load(options.rig));
    skeleton.SetSkin(options.skin);
    skeleton.SetAnimation(0, animation, false);
    skeleton.Advance(skeleton.Duration(animation) * static_cast<float>(frame) / static_cast<float>(options.frames));
    skeleton.Object().SetScale(options.scale);
    return skeleton;
}

void AddLabel(const std::string& name, Vec2 pixel) {
    SceneObject& label = SceneObject::Create(name);
    label.SetWorldPosition(pixel / kPixelsPerUnit);
    label.SetSize(Vec2(kLabelWidth));
    label.Add<Text>().SetText(name);
}

/// A row for each animation, in cells that hold the widest and tallest pose.
void WriteSheet(SheetOptions options) {
    const auto rig = Asset<Rig>::Load(options.rig);
    if (options.animations.empty()) {
        for (const RigAnimation& animation : rig->animations) options.animations.push_back(animation.name);
    }
    std::vector<std::pair<Skeleton*, Vec2>> poses;
    Rect bounds;
    float row = 0;
    for (const std::string& animation : options.animations) {
        // Rows count down from -1 because y points up, which puts the top edge of the sheet at y =
        // 0.
        --row;
        for (int frame = 0; frame < options.frames; ++frame) {
            poses.emplace_back(&AddPose(options, animation, frame), Vec2(frame, row));
            // One rectangle for all poses keeps the rig's origin at the same spot in each cell, so
            // movement between frames stays visible.
            bounds = bounds.Union(poses.back().first->Bounds());
        }
    }
    const Vec2 cell = glm::ceil(bounds.Size() * options.scale + kGap);
    for (const auto& [skeleton, place] : poses) {
        const Vec2 corner = place * cell + Vec2(kLabelWidth, 0);
        // Puts the lower left of the shared bounds half a gap inside the cell. With a corner at
        // 130, a minimum of -20 and a scale of 2, the origin goes to 130 + 4 + 40 = 174 pixels.
        skeleton->Object().SetWorldPosition((corner + kGap / 2 - bounds.min * options.scale) / kPixelsPerUnit);
        if (place.x == 0)
            AddLabel(options.animations[static_cast<size_t>(-place.y) - 1], corner + Vec2(-kLabelWidth, cell.y) / 2.0f);
    }

    // By now -row is the number of animations. The camera below reads this new size.
    Screen::Resize(cell * Vec2(options.frames, -row) + Vec2(kLabelWidth, 0));
    auto& camera = SceneObject::Create("camera").Add<Camera>();
    camera.background = {0.55f, 0.68f, 0.78f, 1};
    camera.size = Screen::Size().y / 2 / kPixelsPerUnit;
    camera.Object().SetWorldPosition(Screen::Size() * Vec2(0.5f, -0.5f) / kPixelsPerUnit);
    Renderer().SaveScreenshot(options.out);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
    using namespace velmora;
    SheetOptions options;
    CLI::App command("Draws a sheet of a rig's poses.");
    command.add_option("rig", options.rig, "Such as rigs/supervisor")->required();
    command.add_option("--out", options.out, "The PNG file to write");
    command.add_option("--skin", options.skin);
    command.add_option("--animation", options.animations, "All of them by default");
    // The lower limit also keeps AddPose from dividing by zero.
    command.add_option("--frames", options.frames, "Poses in a row")->check(CLI::Range(1, 32));
    command.add_option("--scale", options.scale)->check(CLI::Range(0.1, 8.0));
    CLI11_PARSE(command, argc, argv);
    try {
        const Application application({std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"});
        WriteSheet(options);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // An error that was only logged fails the run too, even if the sheet was written.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // The options themselves could not be set up.
    std::cerr << "velmora-poses: " << error.what() << '\n';
    return EXIT_FAILURE;
}
