#include "drive/Command.h"
#include "drive/bot/Bot.h"

namespace velmora {
namespace {

void Bot(Session& session, const Arguments& arguments, Json& answer) {
    const std::string& kind = arguments.Word(0);
    if (kind != "human" && kind != "idle") throw CommandError("expected human or idle, found " + kind);
    const auto limit = arguments.Count() > 1 ? std::optional(arguments.Number(1)) : std::nullopt;
    const BotResult result = PlayLevel(session, kind == "human" ? BotKind::Human : BotKind::Idle, limit);
    answer["won"] = result.won;
    answer["seconds"] = std::round(result.seconds * 10) / 10;
    answer["longestLull"] = std::round(result.longestLull * 10) / 10;
}

}  // namespace

void AddPlayCommands(Commands& commands) {
    commands["play"] = [](Session& session, const Arguments&, Json&) { StartLevel(session); };
    commands["bot"] = Bot;
}

}  // namespace velmora
