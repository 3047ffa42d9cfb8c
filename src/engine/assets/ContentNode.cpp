/*
 * Parses JSON text into a tree that the document owns, and reads it through light nodes that point
 * into that tree. The typed getters check the kind through `Expect`, which ends in `Fail` on a
 * mismatch. `Fail` works out the place only then, by searching the tree from the root for the
 * node's address. Child nodes inherit the document and the scope of their parent.
 */
#include "engine/assets/ContentNode.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any real document; it keeps a hostile one from overflowing the stack of whatever walks it.
constexpr int kDeepestNesting = 200;

// Nodes hold a `void` pointer so that their header needs no JSON library; the cast relies on it
// always pointing to a `Json`.
const Json& AsJson(const void* value) {
    return *static_cast<const Json*>(value);
}

/// The way from `from` down to `target`. Searched only when something has gone wrong, so nodes need not carry it.
std::optional<std::string> PlaceOf(const Json& from, const Json* target) {
    // Compares addresses, not contents, so an equal value elsewhere in the document isn't mistaken
    // for the target.
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        const Json& child = item.value();
        const auto rest = PlaceOf(child, target);
        if (!rest) continue;
        // An index alone says little, so a list entry with a text "name" shows it too. For field
        // "x" of the second entry of "items", named "Lamp", the result is "/items/1(Lamp)/x".
        const bool named = from.is_array() && child.is_object() && child.contains("name") && child["name"].is_string();
        return "/" + item.key() + (named ? "(" + child["name"].get<std::string>() + ")" : "") + *rest;
    }
    return std::nullopt;
}

}  // namespace

ContentDocument::ContentDocument(std::string documentName, std::string_view text) : name(std::move(documentName)) {
    // Called by the parser as it goes, so it stops at the first value deeper than the limit.
    // Returning true keeps the value. The error thrown here is no `Json::exception` and passes the
    // handler below unchanged.
    const auto limitDepth = [this](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw ContentError(name + ": nested too deeply");
        return true;
    };
    try {
        // The pointer is kept as `const void`, yet still destroys a `Json`, since `make_shared`
        // records the real type.
        root = std::make_shared<Json>(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        // Cuts the library's tag, up to the first space: "[json.exception.parse_error.101] parse
        // error at ..." becomes "parse error at ...". Without a space, `npos + 1` is 0 and the
        // whole message stays.
        const std::string_view message = error.what();
        throw ContentError(fmt::format("{}: {}", name, message.substr(message.find(' ') + 1)));
    }
}

bool ContentNode::IsNull() const {
    return AsJson(value).is_null();
}

bool ContentNode::IsNumber() const {
    return AsJson(value).is_number();
}

bool ContentNode::IsString() const {
    return AsJson(value).is_string();
}

bool ContentNode::IsArray() const {
    return AsJson(value).is_array();
}

bool ContentNode::IsObject() const {
    return AsJson(value).is_object();
}

bool ContentNode::Bool() const {
    Expect(AsJson(value).is_boolean(), "true or false");
    return AsJson(value).get<bool>();
}

int64_t ContentNode::Integer() const {
    const Json& json = AsJson(value);
    // Goes by how the number is written: 3 passes, 3.0 is stored as floating point and fails.
    Expect(json.is_number_integer(), "a whole number");
    // The library keeps whole numbers without a minus sign as unsigned. 9223372036854775808 fits
    // there but would turn negative as `int64_t`.
    if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) Fail("the number is too large");
    return json.get<int64_t>();
}

double ContentNode::Number() const {
    Expect(IsNumber(), "a number");
    return AsJson(value).get<double>();
}

const std::string& ContentNode::String() const {
    Expect(IsString(), "a text");
    // A reference into the document, so it must not outlive it.
    return AsJson(value).get_ref<const std::string&>();
}

std::vector<ContentNode> ContentNode::Items() const {
    Expect(IsArray(), "a list");
    std::vector<ContentNode> items;
    items.reserve(AsJson(value).size());
    for (const Json& item : AsJson(value)) items.push_back({document, &item, scope});
    return items;
}

std::vector<std::pair<std::string_view, ContentNode>> ContentNode::Fields() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string_view, ContentNode>> fields;
    fields.reserve(AsJson(value).size());
    // The object is stored as a list of pairs in file order. The keys handed out are views into
    // the document.
    for (const auto& [key, field] : AsJson(value).get_ref<const Json::object_t&>()) {
        fields.emplace_back(key, ContentNode(document, &field, scope));
    }
    return fields;
}

std::optional<ContentNode> ContentNode::Find(std::string_view field) const {
    Expect(IsObject(), "an object");
    // Searches from the first field on. A field that is present but null is found; only an absent
    // one gives `nullopt`.
    for (const auto& [key, found] : AsJson(value).get_ref<const Json::object_t&>()) {
        if (key == field) return ContentNode(document, &found, scope);
    }
    return std::nullopt;
}

ContentNode ContentNode::At(std::string_view field) const {
    if (const auto found = Find(field)) return *found;
    // The blame falls on the enclosing object, because a missing field has no place of its own.
    Fail(fmt::format("expected a field \"{}\"", field));
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> fields) const {
    for (const auto& [key, field] : Fields()) {
        if (std::ranges::find(fields, key) != fields.end()) continue;
        // Reported at the offending field, the first one in file order. Allowed fields that are
        // absent pass; it is `At` that insists on presence.
        field.Fail(fmt::format("unknown field \"{}\"; expected one of: {}", key, fmt::join(fields, ", ")));
    }
}

void ContentNode::Fail(std::string_view problem) const {
    // The root's own place is empty and is shown as "/".
    const std::string place = PlaceOf(AsJson(document->Root().value), &AsJson(value)).value_or("");
    throw ContentError(fmt::format("{} at {}: {}", document->Name(), place.empty() ? "/" : place, problem));
}

void ContentNode::Expect(bool holds, std::string_view kind) const {
    // `Bool` on the value 5 reports "expected true or false, found number".
    if (!holds) Fail(fmt::format("expected {}, found {}", kind, AsJson(value).type_name()));
}

}  // namespace velmora
