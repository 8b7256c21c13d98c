/*
 * Reads XML text into a tree of elements that know their source line, and gives later stages their
 * lookups over attributes. The reader indexes the line ends once, then turns the parser's byte
 * offsets into line numbers by binary search. Lookups mark what they find as used, so
 * rejectUnusedAttributes gives a true answer only after every reader of the element has asked.
 */
#include "tools/layoutc/Element.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Text.h"

namespace layoutc {
namespace {

class XmlReader {
public:
    explicit XmlReader(const SourceFile& file) : file_(file) {
        for (std::size_t at = 0; at < file.text.size(); ++at) {
            if (file.text[at] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    Place placeOf(std::ptrdiff_t offset) const {
        return {&file_, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin())};
    }

    Element convert(pugi::xml_node node) const {
        Element element{.name = node.name(), .place = placeOf(node.offset_debug()), .writtenName = node.name()};
        if (node.type() != pugi::node_element)
            throw SourceError(element.place, "stray text \"{}\"", pennant::trim(node.value()));
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // The parser lets a repeated attribute through, and a lookup would silently take the
            // first.
            if (std::ranges::count(element.attributes, std::string_view(attribute.name()), &Attribute::name))
                throw SourceError(element.place, "\"{}\" is given twice", attribute.name());
            element.attributes.push_back({attribute.name(), attribute.value(), element.place});
        }
        for (const pugi::xml_node child : node.children()) element.children.push_back(convert(child));
        return element;
    }

private:
    // Each Place made here points at this file, so the SourceFile must outlive the elements read
    // from it.
    const SourceFile& file_;
    std::vector<std::ptrdiff_t> lineEnds_;
};

}  // namespace

const Attribute* Element::find(std::string_view attribute) const {
    for (const Attribute& candidate : attributes) {
        if (candidate.name != attribute) continue;
        candidate.used = true;
        return &candidate;
    }
    return nullptr;
}

const Attribute& Element::require(std::string_view attribute) const {
    if (const Attribute* found = find(attribute)) return *found;
    throw SourceError(place, "<{}> needs \"{}\"", writtenName, attribute);
}

// The view points into the attribute's own string and dies with it. An absent attribute and an
// empty one look the same; use find to tell them apart.
std::string_view Element::operator[](std::string_view attribute) const {
    const Attribute* found = find(attribute);
    return found ? std::string_view(found->value) : std::string_view();
}

void Element::set(Attribute attribute) {
    std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute.name; });
    attributes.push_back(std::move(attribute));
}

void Element::rejectUnusedAttributes() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.used)
            throw SourceError(attribute.place, "<{}> has no use for \"{}\"", writtenName, attribute.name);
    }
}

Element parseXml(const SourceFile& file) {
    const XmlReader reader(file);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(file.text.data(), file.text.size());
    if (!parsed) throw SourceError(reader.placeOf(parsed.offset), "{}", parsed.description());
    if (const pugi::xml_node second = document.first_child().next_sibling())
        throw SourceError(reader.placeOf(second.offset_debug()),
                          "a file has one root element: put several layouts in <layouts>");
    return reader.convert(document.first_child());
}

}  // namespace layoutc
