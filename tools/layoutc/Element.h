#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace layoutc {

/// One file under assets/.
struct SourceFile {
    std::filesystem::path path;
    /// The folder directly under assets/, whose text keys the file may use unqualified.
    std::string feature;
    std::string text;
};

struct Place {
    const SourceFile* file = nullptr;
    int line = 0;
};

/// A mistake in a source; its message begins with the file and line.
class SourceError : public std::runtime_error {
public:
    template <class... Args>
    SourceError(Place place, fmt::format_string<Args...> pattern, Args&&... args)
        : std::runtime_error(fmt::format("{}:{}: error: {}", place.file->path.string(), place.line,
                                         fmt::format(pattern, std::forward<Args>(args)...))) {}
};

struct Element;

/// Whose names a tag gives: the layout's own, or those of a component, which all its uses share.
struct TagOwner {
    /// The component's definition; none for the layout's own.
    const Element* component = nullptr;
    /// Tells the uses of components apart.
    int use = 0;
};

struct Attribute {
    std::string name;
    std::string value;
    /// Where the value was written: for a component's parameter, where the component was used.
    Place place;
    /// The component whose definition the attribute was written in, if any.
    TagOwner owner;
    mutable bool used = false;
};

/// An XML element, as written or with its components, loops and braces expanded.
struct Element {
    std::string name;
    Place place;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    /// What the author wrote, which may be a component's name.
    std::string writtenName;
    /// Part of a component's own dressing: it takes no tag from the author's children.
    bool isDecoration = false;

    /// Also notes the attribute as used.
    const Attribute* find(std::string_view attribute) const;
    const Attribute& require(std::string_view attribute) const;
    /// The value, or an empty text.
    std::string_view operator[](std::string_view attribute) const;
    /// Adds the attribute, or replaces the one of its name.
    void set(Attribute attribute);
    /// Rejects the first attribute that nothing has asked for.
    void rejectUnusedAttributes() const;
};

/// The root element of an XML file.
Element parseXml(const SourceFile& file);

}  // namespace layoutc
