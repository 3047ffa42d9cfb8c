/*
 * Writes an analytics event as a JSON object, with its parameters nested by name.
 */
#include "platform/AnalyticsService.h"

#include "engine/assets/Write.h"

namespace velmora {

void WriteValue(JsonWriter& out, const AnalyticsEvent& event) {
    out.Open('{');
    out.Key("name");
    out.String(event.name);
    out.Key("params");
    out.Open('{');
    for (const AnalyticsParameter& parameter : event.parameters) {
        out.Key(parameter.name);
        // The visit picks the writer for the type held, so numbers are not turned into text.
        std::visit([&](auto value) { WriteValue(out, value); }, parameter.value);
    }
    out.Close('}');
    out.Close('}');
}

}  // namespace velmora
