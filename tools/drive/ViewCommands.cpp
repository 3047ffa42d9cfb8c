/*
 * Shows a script what the player sees, as lists of texts and tap targets with their boxes, as
 * pictures, and as the cost of drawing. Each command reads the session as it stands, except that
 * `resize` and `tutorial-shots` change the window's shape. TutorialShots is the long one: for each
 * tutorial and shape it starts afresh through ReachTutorial, steps on with FollowTutorial, and
 * takes a picture at each step it can stop at. It leaves the session in the last tutorial and
 * shape it went through.
 */
#include <fmt/format.h>

#include <filesystem>

#include "app/WindowSize.h"
#include "drive/Command.h"
#include "drive/Sight.h"
#include "drive/Tutorial.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Pressable.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {
namespace {

// The order is left, top, width, height. The size is rounded by itself, so the far edge can be off
// by one: 10.4 to 30.8 gives 10 and 20, though 30.8 alone would round to 31.
Json Box(const Rect& rect) {
    return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x), std::lround(rect.Size().y)};
}

void Look(Session&, const Arguments&, Json& answer) {
    // All four lists are set first, so that a screen without any of these answers empty lists and
    // not missing fields.
    answer["texts"] = answer["targets"] = answer["locked"] = answer["overlaps"] = Json::array();
    for (const SeenText& seen : SeenTexts()) {
        Json& text = answer["texts"].emplace_back(Json{{"text", seen.text}, {"rect", Box(seen.rect)}});
        // This flag, like `sinks` below, is written only when true; its absence means no.
        if (seen.overflows) text["overflows"] = true;
    }
    for (const TapTarget& target : TouchMap().Targets()) {
        Json& seen = answer["targets"].emplace_back(Json{{"name", target.object->Path()}, {"rect", Box(target.rect)}});
        if (const auto* button = target.object->Get<Pressable>(); button && button->ShowsPress()) seen["sinks"] = true;
    }
    for (const LockedButton& button : LockedButtons()) {
        answer["locked"].push_back(
            {{"name", button.object->Path()}, {"rect", Box(button.rect)}, {"looksDisabled", button.looksDisabled}});
    }
    for (const Overlap& overlap : Overlaps()) {
        Json& seen =
            answer["overlaps"].emplace_back(Json{{"target", overlap.target->Path()}, {"rect", Box(overlap.rect)}});
        // An overlap is either with another object, named by its path, or with a text, which is
        // quoted.
        if (overlap.other) {
            seen["over"] = overlap.other->Path();
        } else {
            seen["text"] = overlap.text;
        }
    }
}

void Screenshot(Session& session, const Arguments& arguments, Json&) {
    try {
        session.GetRenderer().SaveScreenshot(arguments.Word(0));
    } catch (const std::runtime_error& error) {
        // The renderer's failure is passed on as the error that the other commands throw, with its
        // message kept.
        throw CommandError(error.what());
    }
}

void Stats(Session& session, const Arguments&, Json& answer) {
    // The figures are those of a draw made here, for this command.
    const auto stats = session.GetRenderer().Draw();
    answer["drawCalls"] = stats.drawCalls;
    answer["triangles"] = stats.triangles;
    answer["textureBytes"] = stats.textureBytes;
}

void Resize(Session& session, const Arguments& arguments, Json&) {
    const auto size = ParseWindowSize(arguments.Word(0));
    if (!size) throw CommandError("expected a size such as 1280x720");
    // The session's option and the screen must hold the same size. A size that does not parse has
    // thrown before either changes, and the frame after it lets the game run once at the new
    // shape.
    Screen::Resize(session.options.size = *size);
    session.Frame();
}

bool TalkCoversHighlight() {
    const UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance();
    if (!overlay) return false;
    const auto talk = overlay->TalkRectOnScreen();
    const auto highlight = overlay->HighlightRectOnScreen();
    if (!talk || !highlight) return false;
    // A ring that only grazes the box's edge still shows what it points at.
    const Rect inner = Rect::Around(highlight->Center(), highlight->Size() * 0.6f);
    // The overlap runs from the larger min to the smaller max. Where the two lie apart, as 0 to
    // 100 and 120 to 180, it would run from 120 back to 100, and is empty.
    return !Rect{glm::max(talk->min, inner.min), glm::min(talk->max, inner.max)}.IsEmpty();
}

/// Every step of each tutorial (or of those named) as the player sees it, at the window shapes that matter, into
/// FOLDER/<id>/<width>x<height>_<step>.png; answers the texts that do not fit, as `overflows`, and the pictures in
/// which the talk box lies over the highlight, as `covered`.
void TutorialShots(Session& session, const Arguments& arguments, Json& answer) {
    const std::filesystem::path folder = arguments.Word(0);
    std::vector<int> wanted;
    // The words after the folder are tutorial ids; with none, every tutorial is wanted.
    for (size_t index = 1; index < arguments.Count(); ++index)
        wanted.push_back(static_cast<int>(arguments.Number(index)));
    int shots = 0;
    answer["overflows"] = answer["covered"] = Json::array();
    for (const TutorialPlace& tutorial : AllTutorials()) {
        if (!wanted.empty() && std::ranges::find(wanted, tutorial.id) == wanted.end()) continue;
        // Nothing of it is ever seen.
        if (!tutorial.talks) continue;
        std::filesystem::create_directories(folder / std::to_string(tutorial.id));
        for (const std::string_view shape : {"1280x720", "1600x720", "1024x768", "2400x1080"}) {
            // The shape is set before the tutorial is reached, so that its screens open at that
            // size. The parsed size is not tested, so a shape added here must be one that
            // ParseWindowSize accepts.
            Screen::Resize(session.options.size = *ParseWindowSize(shape));
            ReachTutorial(session, tutorial);
            // The step turns to -1 once no tutorial runs, which ends the loop before its count
            // does.
            for (int step = 0; step < tutorial.steps && RunningTutorialStep() >= 0; ++step) {
                FollowTutorial(session, step);
                // Following stops at this step or later, or earlier when the game is handed to the
                // player. A picture taken then would show another step under this one's number.
                if (RunningTutorialStep() != step) continue;
                // The talk has come up, and the highlight has been placed.
                session.Wait(0.5);
                // Steps count from 0 and are padded, so the fourth at the first shape is
                // 1280x720_03.png.
                const auto file = folder / std::to_string(tutorial.id) / fmt::format("{}_{:02}.png", shape, step);
                session.GetRenderer().SaveScreenshot(file.string());
                ++shots;
                for (const SeenText& seen : SeenTexts()) {
                    if (seen.overflows) answer["overflows"].push_back(file.filename().string() + ": " + seen.text);
                }
                if (TalkCoversHighlight())
                    answer["covered"].push_back(fmt::format("{}/{}", tutorial.id, file.filename().string()));
            }
        }
    }
    answer["shots"] = shots;
}

}  // namespace

void AddViewCommands(Commands& commands) {
    commands["look"] = Look;
    commands["screenshot"] = Screenshot;
    commands["stats"] = Stats;
    commands["resize"] = Resize;
    commands["tutorial-shots"] = TutorialShots;
}

}  // namespace velmora
