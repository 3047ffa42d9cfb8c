/*
 * Binds the names of touch commands to calls on a Hand, made afresh for each line. A missing or
 * malformed argument throws before a touch is sent.
 */
#include "drive/Command.h"
#include "drive/Hand.h"

namespace velmora {

void AddInputCommands(Commands& commands) {
    commands["tap"] = [](Session& session, const Arguments& arguments, Json&) {
        // One word is a target's name; otherwise the first two are x and y.
        arguments.Count() == 1 ? Hand(session).Tap(arguments.Word(0)) : Hand(session).Tap(arguments.Point(0));
    };
    commands["doubletap"] = [](Session& session, const Arguments& arguments, Json&) {
        Hand(session).DoubleTap(arguments.Word(0));
    };
    commands["drag"] = [](Session& session, const Arguments& arguments, Json&) {
        // A point takes two words, so the end starts at index 2, as in drag 10 20 300 400.
        Hand(session).Drag(arguments.Point(0), arguments.Point(2));
    };
    commands["pinch"] = [](Session& session, const Arguments& arguments, Json&) {
        Hand(session).Pinch(arguments.Point(0), static_cast<float>(arguments.Number(2)));
    };
    commands["back"] = [](Session& session, const Arguments&, Json&) { Hand(session).Back(); };
}

}  // namespace velmora
