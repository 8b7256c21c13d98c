/*
 * Gathers the named colours, values, styles and icons from theme documents and an icon list, and
 * finds them again by name. An unknown name throws with the place of the attribute that used it.
 */
#include "tools/layoutc/Theme.h"

#include <charconv>

#include "base/Text.h"
#include "base/Utf8.h"

namespace layoutc {
namespace {

// All digits must be used up, so "12G4", an empty text and a number beyond 32 bits give nothing.
std::optional<std::uint32_t> parseHex(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    return error == std::errc() && end == digits.end() ? std::optional(value) : std::nullopt;
}

template <class Value>
const Value& lookUp(const std::map<std::string, Value>& table, const Attribute& attribute, std::string_view what) {
    const auto entry = table.find(attribute.value);
    if (entry == table.end()) throw SourceError(attribute.place, "unknown {} \"{}\"", what, attribute.value);
    return entry->second;
}

}  // namespace

void Theme::read(const Element& theme) {
    for (const Element& entry : theme.children) {
        if (entry.name == "color") {
            // The value goes through color itself, so it may name a colour defined earlier.
            colors_[entry.require("name").value] = color(entry.require("value"));
        } else if (entry.name == "value") {
            values_.variables.push_back({entry.require("name").value, entry.require("value").value});
        } else if (entry.name == "style") {
            auto& defaults = styles_[entry.require("name").value] = entry.attributes;
            // The style's own name is not a default to hand on to texts.
            std::erase_if(defaults, [](const Attribute& attribute) { return attribute.name == "name"; });
        } else if (entry.name != "font") {
            throw SourceError(entry.place, "a theme holds no <{}>", entry.name);
        }
    }
}

void Theme::readIconNames(std::string_view list) {
    constexpr std::string_view kPrefix = "$fa-var-";
    for (const std::string& line : pennant::split(list, '\n')) {
        if (!line.starts_with(kPrefix)) continue;
        const std::string name = line.substr(kPrefix.size(), line.find(':') - kPrefix.size());
        // `$fa-var-star: "\f005";` gives "star" and 0xF005. Without a backslash, find returns npos
        // and the sum wraps to 0, so "$fa-" is parsed, fails, and the line is skipped.
        if (const auto code = parseHex(line.substr(line.find('\\') + 1, 4)))
            icons_[name] = pennant::utf8::encode(*code);
    }
}

pennant::Color Theme::color(const Attribute& attribute) const {
    if (attribute.value.size() == 7 && attribute.value.starts_with('#')) {
        // "#12345G" has the right shape but does not parse, so it is looked up as a name and
        // reported as unknown.
        if (const auto rgb = parseHex(attribute.value.substr(1))) return pennant::Color::hex(*rgb);
    }
    return lookUp(colors_, attribute, "colour");
}

const std::vector<Attribute>& Theme::style(const Attribute& attribute) const {
    return lookUp(styles_, attribute, "style");
}

const std::string& Theme::icon(const Attribute& attribute) const {
    return lookUp(icons_, attribute, "icon");
}

}  // namespace layoutc
