/*
 * Registers the commands that let time pass: `wait` runs the session on, while `suspend` and
 * `restart` pass it an absence in minutes, which `restart` takes as zero when left out.
 */
#include "drive/Command.h"

namespace velmora {

void AddTimeCommands(Commands& commands) {
    commands["wait"] = [](Session& session, const Arguments& arguments, Json&) { session.Wait(arguments.Number(0)); };
    commands["suspend"] = [](Session& session, const Arguments& arguments, Json&) {
        session.Suspend(TimeSpan::FromMinutes(arguments.Number(0)));
    };
    commands["restart"] = [](Session& session, const Arguments& arguments, Json&) {
        session.Restart(TimeSpan::FromMinutes(arguments.Number(0, 0)));
    };
}

}  // namespace velmora
