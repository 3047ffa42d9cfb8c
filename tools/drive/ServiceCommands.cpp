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
    static const std::map<std::string, StoreScript, std::less<>> store = {
        {"buy", StoreScript::Buy},     {"cancel", StoreScript::Cancel},   {"fail", StoreScript::Fail},
        {"defer", StoreScript::Defer}, {"offline", StoreScript::Offline}, {"sheet", StoreScript::Sheet}};
    const std::string_view service = arguments.Word(0);
    if (service == "ads") {
        const auto found = ads.find(arguments.Word(1));
        if (found == ads.end()) throw CommandError("expected: service ads reward|close|fail|show");
        session.adScript = found->second;
        session.ApplyAdScript();
    } else if (service == "store") {
        const auto found = store.find(arguments.Word(1));
        if (found == store.end()) throw CommandError("expected: service store buy|cancel|fail|defer|offline|sheet");
        session.storeScript = found->second;
        session.ApplyStoreScript();
    } else {
        throw CommandError("expected: service ads|store ...");
    }
}

}  // namespace

void AddServiceCommands(Commands& commands) {
    commands["remote"] = SetRemoteValue;
    commands["events"] = TakeEvents;
    commands["service"] = SetService;
}

}  // namespace velmora
