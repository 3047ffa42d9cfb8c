/*
 * Commands that steer what surrounds the game rather than its play: remote values, ads, the store,
 * recorded analytics events, commits of the save and the special guest's sheet. Each handler takes
 * its words from the arguments and either writes to a file or works on the session, whose scripts,
 * events and counters outlast a restart of the game. Bad input and failed work are reported by
 * throwing a CommandError. The last function enters the handlers in the command table by name.
 */
#include <chrono>
#include <cmath>
#include <fstream>

#include "drive/Command.h"
#include "engine/assets/Content.h"
#include "engine/assets/Read.h"
#include "engine/async/Routines.h"
#include "level/guests/SpecialGuestData.h"
#include "platform/desktop/DesktopRemoteConfig.h"

namespace velmora {
namespace {

// Reads the whole file, changes one key and writes everything back, so that values set earlier
// stay. Only the file is touched; the running game is not told here.
void SetRemoteValue(Session& session, const Arguments& arguments, Json&) {
    const std::filesystem::path path = session.options.userFolder / DesktopRemoteConfig::kFileName;
    try {
        DesktopRemoteConfig::Values values = DesktopRemoteConfig::ReadFile(path);
        values[arguments.Word(0)] = arguments.Word(1);
        // The endl flushes before the stream is tested, so a write that fails late, as on a full
        // disk, is noticed here as well as a file that does not open.
        if (!(std::ofstream(path) << ToJson(values) << std::endl)) throw CommandError("cannot write " + path.string());
    } catch (const std::exception& error) {
        throw CommandError(error.what());
    }
}

void TakeEvents(Session& session, const Arguments&, Json& answer) {
    Json& events = answer["events"] = Json::array();
    // The exchange leaves the session's list empty, so an event is answered once. Its text is
    // parsed so that the answer nests it as JSON instead of a quoted string.
    for (const RecordedEvent& event : std::exchange(session.events, {})) events.push_back(Json::parse(event.json));
}

// A script is both kept in the session, from where each later start applies it again, and applied
// at once to the service of the running game. An unknown word throws before either happens.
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

/// `crashpoint K`: counts the save's commits from now on, and kills the process as the K-th is about to complete, so
/// that it is lost and every earlier one kept (0: counts only). `commits` answers the count.
void SetCrashPoint(Session& session, const Arguments& arguments, Json&) {
    const double commit = arguments.Number(0);
    // Comparing with the floor refuses fractions: 2.5 differs from 2 and throws, while 3 passes.
    if (commit < 0 || commit != std::floor(commit)) throw CommandError("expected: crashpoint COMMIT (0 for none)");
    session.commits = 0;
    session.dieAtCommit = static_cast<int64_t>(commit);
}

// Both pointers are taken by value so that the coroutine owns a share of them: when the command
// gives up waiting and throws, an answer that comes later still has somewhere to go. The optional
// stays empty until then.
Task ReadSheet(std::shared_ptr<SpecialGuestData> data, std::shared_ptr<std::optional<bool>> read) {
    *read = co_await data->GetData();
}

/// `sheet DATA [FILE]`: fetches the special guest's targets from the sheet that the data at DATA names, and writes
/// the data with them to FILE when one is given.
void FetchSheet(Session& session, const Arguments& arguments, Json& answer) {
    constexpr auto kPatience = std::chrono::seconds(20);
    auto data = std::make_shared<SpecialGuestData>();
    try {
        *data = Read<SpecialGuestData>(Content::Parse(arguments.Word(0))->Root());
    } catch (const std::exception& error) {
        throw CommandError(error.what());
    }
    // The answer comes on the network's time, not the game's.
    auto read = std::make_shared<std::optional<bool>>();
    Routines::Run(ReadSheet(data, read));
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // WaitUntil counts frames, and sixty of them can pass far faster than a real second. The outer
    // loop therefore keeps asking for another game second until the steady clock reaches the
    // deadline.
    while (!*read && std::chrono::steady_clock::now() < deadline) {
        session.WaitUntil([&] { return read->has_value(); }, 1);
    }
    // Empty means that no answer came in time, false that the fetch itself reported failure. The
    // order matters, as an empty optional must not be read.
    if (!*read || !**read) throw CommandError("no targets came from " + data->SheetAddress());

    answer["arrayCoinPerLevel"] = data->arrayCoinPerLevel;
    if (arguments.Count() < 2) return;
    const Json written = {{"main", data->main}, {"path", data->path}, {"arrayCoinPerLevel", data->arrayCoinPerLevel}};
    if (!(std::ofstream(arguments.Word(1)) << written.dump(2) << std::endl)) {
        throw CommandError("cannot write " + arguments.Word(1));
    }
}

}  // namespace

void AddServiceCommands(Commands& commands) {
    commands["remote"] = SetRemoteValue;
    commands["events"] = TakeEvents;
    commands["service"] = SetService;
    commands["sheet"] = FetchSheet;
    commands["crashpoint"] = SetCrashPoint;
    commands["commits"] = [](Session& session, const Arguments&, Json& answer) { answer["commits"] = session.commits; };
}

}  // namespace velmora
