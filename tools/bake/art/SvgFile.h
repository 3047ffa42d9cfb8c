#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace velmora {

/// A parsed SVG source, which can point at the line of any of its elements.
class SvgFile {
public:
    explicit SvgFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }
    pugi::xml_node Root() const { return document.document_element(); }

    /// The element with this id, or an empty node.
    pugi::xml_node Find(const std::string& id) const;

    /// The numbers of an attribute, one for each word of `shape`, such as "x y".
    std::vector<double> Numbers(pugi::xml_node element, const char* attribute, const char* shape) const;

    [[noreturn]] void Fail(pugi::xml_node element, const std::string& message) const;

private:
    void IndexIds(pugi::xml_node element);
    int LineAt(ptrdiff_t offset) const;

    std::filesystem::path path;
    std::string text;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> ids;
};

/// Parses each file once, however many sprites draw on it.
class SvgLibrary {
public:
    const SvgFile& Open(const std::filesystem::path& path);

private:
    std::map<std::string, std::unique_ptr<SvgFile>> files;
};

}  // namespace velmora
