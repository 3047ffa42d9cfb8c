#include <fstream>

#include "drive/Command.h"
#include "platform/desktop/DesktopRemoteConfig.h"

namespace velmora {
namespace {

void SetRemoteValue(Session& session, const Arguments& arguments, Json&) {
    const std::filesystem::path path = session.options.userFolder / DesktopRemoteConfig::kFileName;
    try {
        DesktopRemoteConfig::Values values = DesktopRemoteConfig::ReadFile(path);
        values[arguments.Word(0)] = arguments.Word(1);
        if (!(std::ofstream(path) << ToJson(values) << std::endl)) throw CommandError("cannot write " + path.string());
    } catch (const std::exception& error) {
        throw CommandError(error.what());
    }
}

void TakeEvents(Session& session, const Arguments&, Json& answer) {
    Json& events = answer["events"] = Json::array();
    for (const RecordedEvent& event : std::exchange(session.events, {})) events.push_back(Json::parse(event.json));
}

void SetService(Session& session, const Arguments& arguments, Json&) {
    static const std::map<std::string, AdScript, std::less<>> ads = {
        {"reward", AdScript::Reward}, {"close", AdScript::Close}, {"fail", AdScript::Fail}, {"show", AdScript::Show}};
    const auto found = ads.find(arguments.Word(1));
    if (arguments.Word(0) != "ads" || found == ads.end()) throw CommandError("expected: service ads reward|close|fail");
    session.adScript = found->second;
    session.ApplyAdScript();
}

}  // namespace

void AddServiceCommands(Commands& commands) {
    commands["remote"] = SetRemoteValue;
    commands["events"] = TakeEvents;
    commands["service"] = SetService;
}

}  // namespace velmora
