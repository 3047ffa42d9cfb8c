#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Failure.h"

namespace velmora {

class ContentDocument;
class SceneObject;

/// A mistake in a JSON document. The message names the file, the place in it and what was expected.
class ContentError : public FatalError {
public:
    using FatalError::FatalError;
};

/// One value in a `ContentDocument`, valid for as long as that lives. Asking it for the wrong kind throws.
class ContentNode {
public:
    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    int64_t Integer() const;
    double Number() const;
    const std::string& String() const;

    std::vector<ContentNode> Items() const;
    /// In the order of the file.
    std::vector<std::pair<std::string_view, ContentNode>> Fields() const;
    std::optional<ContentNode> Find(std::string_view field) const;
    ContentNode At(std::string_view field) const;
    /// Fails on any other field.
    void AllowOnly(std::initializer_list<std::string_view> fields) const;

    /// Throws a `ContentError` about this place.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The object from which names of other objects are looked up; null outside scenes and templates.
    SceneObject* Scope() const { return scope; }
    ContentNode WithScope(SceneObject* object) const { return {document, value, object}; }

private:
    friend class ContentDocument;
    ContentNode(const ContentDocument* document, const void* value, SceneObject* scope)
        : document(document), value(value), scope(scope) {}

    void Expect(bool holds, std::string_view kind) const;

    const ContentDocument* document;
    const void* value;
    SceneObject* scope;
};

/// A parsed JSON text.
class ContentDocument {
public:
    /// `name` is what errors call it. Throws a `ContentError` when the text is not JSON.
    ContentDocument(std::string name, std::string_view text);
    ContentDocument(const ContentDocument&) = delete;
    ContentDocument& operator=(const ContentDocument&) = delete;

    ContentNode Root() const { return {this, root.get(), nullptr}; }
    const std::string& Name() const { return name; }

private:
    std::string name;
    std::shared_ptr<const void> root;
};

}  // namespace velmora
