/*
 * Takes one line of text to an answer in JSON. RunCommand splits the line, looks the first word up
 * in a table built once from the Add functions, and hands the remaining words to the command
 * found. A CommandError thrown on the way becomes an answer with ok false and its text; other
 * exceptions pass through to the caller.
 */
#include "drive/Command.h"

#include <cctype>

#include "engine/core/Failure.h"
#include "platform/ParseNumber.h"

namespace velmora {
namespace {

Commands AllCommands() {
    Commands commands;
    AddTimeCommands(commands);
    AddServiceCommands(commands);
    AddFixtureCommand(commands);
    AddStateCommands(commands);
    AddInputCommands(commands);
    AddLayerCommands(commands);
    AddPlayCommands(commands);
    AddViewCommands(commands);
    AddMonkeyCommand(commands);
    return commands;
}

}  // namespace

std::vector<std::string> Arguments::Split(std::string_view line) {
    constexpr std::string_view kBlank = " \t\r";
    std::vector<std::string> words;
    // A # counts only where a word would begin: a#b stays one word, while tap "Play Now" # go
    // gives tap and Play Now.
    for (size_t at = line.find_first_not_of(kBlank); at < line.size() && line[at] != '#';) {
        const bool quoted = line[at] == '"';
        if (quoted) ++at;
        // An unclosed quote runs to the end of the line, and a pair with nothing inside gives an
        // empty word.
        const size_t end = std::min(line.find_first_of(quoted ? "\"" : kBlank, at), line.size());
        words.emplace_back(line.substr(at, end - at));
        at = line.find_first_not_of(kBlank, end + 1);
    }
    return words;
}

const std::string& Arguments::Word(size_t index) const {
    if (index >= Count()) throw CommandError("an argument is missing");
    return words[index];
}

double Arguments::Number(size_t index) const {
    const auto number = ParseNumber<double>(Word(index));
    if (!number || !std::isfinite(*number)) throw CommandError("not a number: " + Word(index));
    return *number;
}

Json RunCommand(Session& session, std::string_view line) {
    static const Commands commands = AllCommands();
    const std::vector<std::string> words = Arguments::Split(line);
    if (words.empty()) return nullptr;

    Json answer = {{"ok", true}};
    try {
        const auto command = commands.find(words.front());
        if (command == commands.end()) throw CommandError("unknown command: " + words.front());
        // The name is dropped, so index 0 is the first argument. What a command has put in the
        // answer before failing stays there.
        command->second(session, Arguments({words.begin() + 1, words.end()}), answer);
    } catch (const CommandError& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    return answer;
}

}  // namespace velmora
