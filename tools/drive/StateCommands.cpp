/*
 * Answers how the game stands now, and lets a script check that or wait for it. ReadField turns a
 * field's name into JSON, from the lists of what is seen and heard or else from ReadState, and
 * Matches holds the result against the wanted text. Await repeats the two until they agree, and
 * `expect` and `until` differ only in the patience they give it. `sounds` and `tweens` also move a
 * mark forward, so each answers for the time since it was last asked.
 */
#include <algorithm>

#include "drive/Sight.h"
#include "drive/State.h"
#include "engine/audio/SilentOutput.h"
#include "engine/tween/Tweens.h"
#include "platform/ParseNumber.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {
namespace {

constexpr double kDefaultPatience = 60;

/// The names of the clips that could be heard since the last `sounds` command.
Json HeardSounds() {
    Json names = Json::array();
    // Whether music is off is asked now, not when the clip was played. A clip played twice is
    // named twice.
    for (const Playback& played : AppState<SilentOutput>().Played()) {
        // Music starts at no volume, and fades in.
        if (played.oneShot ? played.volume > 0 : !AudioAssistant::Instance()->IsMusicOff())
            names.push_back(played.clip.Name());
    }
    return names;
}

/// A field of the state, "level.progress" for one inside another, or one of the lists of what is seen and heard.
Json ReadField(const Session& session, std::string field) {
    if (field == "sounds") return HeardSounds();
    Json list = Json::array();
    if (field == "texts") {
        for (const SeenText& seen : SeenTexts()) list.push_back(seen.text);
        return list;
    }
    if (field == "targets") {
        for (const TapTarget& target : TouchMap().Targets()) list.push_back(target.object->Path());
        return list;
    }
    if (field == "events") {
        for (const RecordedEvent& event : session.events) list.push_back(event.name);
        return list;
    }
    const Json state = ReadState(session);
    // Only the part before the first dot must be known: "level.progress" is null when "level"
    // lacks it, but throws when there is no "level" at all.
    if (!state.contains(field.substr(0, field.find('.')))) throw CommandError("unknown field: " + field);
    std::ranges::replace(field, '.', '/');
    const Json::json_pointer pointer("/" + field);
    return state.contains(pointer) ? state[pointer] : Json();
}

bool Equals(const Json& found, const std::string& wanted) {
    // Text that is not JSON parses to a discarded value, which equals nothing, instead of
    // throwing.
    return found.is_string() ? found == wanted : found == Json::parse(wanted, nullptr, false);
}

/// "!" before the value turns the test round; "<" and ">" compare numbers.
bool Matches(const std::string& field, const Json& found, const std::string& wanted) {
    // For a list this asks that no item matches, and "!<5" asks of a number that it be at least 5.
    if (wanted.starts_with('!')) return !Matches(field, found, wanted.substr(1));
    if (found.is_number() && (wanted.starts_with('<') || wanted.starts_with('>'))) {
        const auto bound = ParseNumber<double>(wanted.substr(1));
        // Both comparisons are strict, so 5 passes neither "<5" nor ">5". A bound that does not
        // parse fails the test.
        return bound && (wanted.front() == '<' ? found.get<double>() < *bound : found.get<double>() > *bound);
    }
    // The whole value goes first, so that a list can be compared with a JSON list such as [];
    // after that one matching item is enough.
    if (Equals(found, wanted)) return true;
    return found.is_array() && std::ranges::any_of(found, [&](const Json& item) {
               return field == "targets" ? PathEndsWith(item.get<std::string>(), wanted) : Equals(item, wanted);
           });
}

void Await(Session& session, const Arguments& arguments, double seconds) {
    const std::string& field = arguments.Word(0);
    const std::string& wanted = arguments.Word(1);
    if (session.WaitUntil([&] { return Matches(field, ReadField(session, field), wanted); }, seconds)) return;
    // The field is read again, so the message tells what it holds at the moment of giving up.
    throw CommandError(fmt::format("expected {} {}, found {}", field, wanted, ReadField(session, field).dump()));
}

}  // namespace

void AddStateCommands(Commands& commands) {
    commands["state"] = [](Session& session, const Arguments&, Json& answer) { answer.update(ReadState(session)); };
    commands["sounds"] = [](Session&, const Arguments&, Json& answer) {
        // The names must be collected before the playbacks are taken. `expect` and `until` read
        // the same list without taking it.
        answer["sounds"] = HeardSounds();
        AppState<SilentOutput>().TakePlayed();
    };
    commands["tweens"] = [](Session& session, const Arguments&, Json& answer) {
        // The answer is the growth since the last call: with 40 seen and 55 started it is 15. The
        // min keeps the unsigned subtraction from wrapping when the count is below the mark.
        const uint64_t started = Tweens::StartedCount();
        // A restart begins the count again.
        answer["tweens"] = started - std::min(session.tweensSeen, started);
        session.tweensSeen = started;
    };
    commands["expect"] = [](Session& session, const Arguments& arguments, Json&) { Await(session, arguments, 0); };
    commands["until"] = [](Session& session, const Arguments& arguments, Json&) {
        Await(session, arguments, arguments.Number(2, kDefaultPatience));
    };
}

}  // namespace velmora
