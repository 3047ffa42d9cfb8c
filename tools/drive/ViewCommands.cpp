#include "app/WindowSize.h"
#include "drive/Command.h"
#include "drive/Sight.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

namespace velmora {
namespace {

Json Box(const Rect& rect) {
    return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Size().x), std::lround(rect.Size().y)};
}

void Look(Session&, const Arguments&, Json& answer) {
    answer["texts"] = answer["targets"] = Json::array();
    for (const SeenText& seen : SeenTexts()) {
        Json& text = answer["texts"].emplace_back(Json{{"text", seen.text}, {"rect", Box(seen.rect)}});
        if (seen.overflows) text["overflows"] = true;
    }
    for (const TapTarget& target : TouchMap().Targets()) {
        answer["targets"].push_back({{"name", target.object->Path()}, {"rect", Box(target.rect)}});
    }
}

void Screenshot(Session& session, const Arguments& arguments, Json&) {
    try {
        session.GetRenderer().SaveScreenshot(arguments.Word(0));
    } catch (const std::runtime_error& error) {
        throw CommandError(error.what());
    }
}

void Stats(Session& session, const Arguments&, Json& answer) {
    const auto stats = session.GetRenderer().Draw();
    answer["drawCalls"] = stats.drawCalls;
    answer["triangles"] = stats.triangles;
    answer["textureBytes"] = stats.textureBytes;
}

void Resize(Session& session, const Arguments& arguments, Json&) {
    const auto size = ParseWindowSize(arguments.Word(0));
    if (!size) throw CommandError("expected a size such as 1280x720");
    Screen::Resize(session.options.size = *size);
    session.Frame();
}

}  // namespace

void AddViewCommands(Commands& commands) {
    commands["look"] = Look;
    commands["screenshot"] = Screenshot;
    commands["stats"] = Stats;
    commands["resize"] = Resize;
}

}  // namespace velmora
