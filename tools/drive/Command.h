#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/Session.h"

namespace velmora {

using Json = nlohmann::ordered_json;

/// Ends a command with `"ok": false`.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line after the command's name. Double quotes hold a word together, and `#` starts a comment.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}
    static std::vector<std::string> Split(std::string_view line);

    size_t Count() const { return words.size(); }
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    double Number(size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

private:
    std::vector<std::string> words;
};

/// Each adds what it has to say to `answer`.
using Command = std::function<void(Session& session, const Arguments& arguments, Json& answer)>;
using Commands = std::map<std::string, Command, std::less<>>;

void AddTimeCommands(Commands& commands);
void AddServiceCommands(Commands& commands);
void AddStateCommands(Commands& commands);
void AddInputCommands(Commands& commands);
void AddLayerCommands(Commands& commands);
void AddPlayCommands(Commands& commands);
void AddViewCommands(Commands& commands);
void AddFixtureCommand(Commands& commands);
void AddMonkeyCommand(Commands& commands);

/// Carries out one line, and gives its answer; null for a line without a command.
Json RunCommand(Session& session, std::string_view line);

}  // namespace velmora
