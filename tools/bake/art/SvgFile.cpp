/*
 * Parses an SVG file, indexes its elements by id, and reports problems with the file and line. The
 * raw text is kept beside the document because the parser gives positions only as offsets, which
 * are turned into lines by counting.
 */
#include "bake/art/SvgFile.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/core/BakeError.h"
#include "bake/core/Files.h"
#include "bake/core/Words.h"

namespace velmora {

// The path is declared before the text, so it is already set when the file is read through it.
SvgFile::SvgFile(std::filesystem::path file) : path(std::move(file)), text(ReadBytes(path)) {
    // Whitespace between elements is kept, as it can be a visible space between the spans of a
    // text.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        throw BakeError(path, LineAt(result.offset), fmt::format("expected well-formed XML: {}", result.description()));
    }
    if (std::string_view(Root().name()) != "svg") Fail(Root(), "expected <svg> as the root");
    IndexIds(Root());
}

pugi::xml_node SvgFile::Find(const std::string& id) const {
    const auto found = ids.find(id);
    return found == ids.end() ? pugi::xml_node() : found->second;
}

std::vector<double> SvgFile::Numbers(pugi::xml_node element, const char* attribute, const char* shape) const {
    const char* value = element.attribute(attribute).value();
    const auto words = SplitWords(value, " ,\t\r\n");
    std::vector<double> numbers;
    for (const std::string& word : words) {
        if (const auto number = ParseNumber(word)) numbers.push_back(*number);
    }
    // The words of the shape set the count, so callers may index the result without checking.
    // "1,2" fits "x y"; a missing attribute reads as empty and fails.
    if (numbers.size() != words.size() || numbers.size() != SplitWords(shape).size()) {
        Fail(element, fmt::format(R"(expected {}="{}", found "{}")", attribute, shape, value));
    }
    return numbers;
}

void SvgFile::Fail(pugi::xml_node element, const std::string& message) const {
    throw BakeError(path, LineAt(element.offset_debug()), fmt::format("<{}>: {}", element.name(), message));
}

void SvgFile::IndexIds(pugi::xml_node element) {
    const auto id = element.attribute("id");
    if (id && !ids.emplace(id.value(), element).second) {
        Fail(element, fmt::format(R"(expected an id of its own, but "{}" is taken)", id.value()));
    }
    for (const auto child : element.children()) IndexIds(child);
}

int SvgFile::LineAt(ptrdiff_t offset) const {
    // An offset outside the text is clamped, so a position that is not known gives a line within
    // the file.
    const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

const SvgFile& SvgLibrary::Open(const std::filesystem::path& path) {
    // Different spellings, such as a/../b.svg and b.svg, share one entry.
    const auto normal = path.lexically_normal();
    auto& file = files[normal];
    // If parsing throws, the entry stays null and the next call tries again. The returned
    // reference lives as long as the library.
    if (!file) file = std::make_unique<SvgFile>(normal);
    return *file;
}

}  // namespace velmora
