/*
 * Reads lines of texts, finds the text that an attribute means, and lays the numbered texts out as
 * language packs. A line is split into columns, its texts are checked against each other, and a
 * copy of the entry is stored under each of its names, in one map for keys and another for
 * numbers. resolve searches both maps, while languagePacks walks the numbers alone and relies on
 * their order. Reading must be finished before either is called, as both see just what is stored
 * by then.
 */
#include "tools/layoutc/TextTable.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "tools/layoutc/Values.h"

namespace layoutc {
namespace {

using pennant::LayoutNode;
using pennant::PropertyKind;
using pennant::Translations;

struct Pack {
    std::string_view name;
    std::string_view path;
};
// Number::pack is a position in this list.
constexpr std::array kPacks{Pack{"packaging", "packaging/ccbi/LanguagePack.ccbi"},
                            Pack{"main", "server/ccbi/LanguagePack.ccbi"},
                            Pack{"live", "server/ccbi/Live/LanguagePack.ccbi"}};

std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A backslash at the very end has nothing to escape and stays as it is.
        if (text[at] != '\\' || at + 1 == text.size()) {
            plain += text[at];
            continue;
        }
        const char code = text[++at];
        // \n is a line break and \s a space; any other character stands for itself, so \| gives a
        // plain bar.
        plain += code == 'n' ? '\n' : code == 's' ? ' ' : code;
    }
    return plain;
}

std::vector<std::string> columnsOf(std::string_view line) {
    std::vector<std::string> columns;
    // The loop runs one step past the end to close the last column, so an empty line still has one
    // column.
    for (std::size_t start = 0, at = 0; at <= line.size(); ++at) {
        if (at < line.size() && (line[at] != '|' || (at > 0 && line[at - 1] == '\\'))) continue;
        // Unescaping follows trimming, so a \s at the edge of a text survives as a space.
        columns.push_back(unescape(pennant::trim(line.substr(start, at - start))));
        start = at + 1;
    }
    return columns;
}

/// Counts the slots by filling them.
long slotCount(const std::string& text) {
    return std::ranges::count(pennant::fillTextFrom(text, std::vector<std::string>(16, "\1")), '\1');
}

LayoutNode taggedNode(std::string className, int tag) {
    return {.className = std::move(className), .properties = {{"tag", PropertyKind::Integer, tag}}};
}

}  // namespace

// "live:3.12" is pack 2, category 3, index 12; "main:7" is pack 1 with no category, index 7.
// "main:3.7" is rejected, as a category belongs to the live pack.
TextTable::Number TextTable::parseNumber(const std::string& name, Place place) {
    const auto colon = name.find(':');
    const auto pack = std::ranges::find(kPacks, name.substr(0, colon), &Pack::name);
    const auto parts = pennant::split(name.substr(colon + 1), '.');
    if (pack == kPacks.end() || parts.empty() || parts.size() > (pack->name == "live" ? 2u : 1u))
        throw SourceError(place, "\"{}\" is not packaging:N, main:N or live:CATEGORY.N", name);
    Number number{static_cast<std::size_t>(pack - kPacks.begin()), std::nullopt,
                  integerOf({"number", parts.back(), place})};
    if (parts.size() == 2) number.category = integerOf({"category", parts.front(), place});
    return number;
}

void TextTable::readLine(std::string_view line, Place place) {
    line = pennant::trim(line);
    if (line.empty() || line.starts_with('#')) return;
    const auto columns = columnsOf(line);
    Entry entry{.place = place};
    if (columns.size() != 2 && columns.size() != 1 + entry.texts.size())
        throw SourceError(place, "an entry is its names and then four texts, or one for all languages");
    // A lone ~ after the names lifts the check that all languages have as many slots as the first
    // text.
    const bool slotsMayDiffer = columns[0].ends_with(" ~");
    for (std::size_t language = 0; language < entry.texts.size(); ++language) {
        // With two columns the index stops at 1, so all languages share that text. With five,
        // language 0 takes column 1 and language 3 takes column 4.
        const std::string& text = entry.texts[language] = columns[std::min(language + 1, columns.size() - 1)];
        if (!slotsMayDiffer && slotCount(text) != slotCount(entry.texts[0]))
            throw SourceError(place, "\"{}\" has other slots than the English text", text);
    }

    for (const Attribute& name : wordsOf({"", columns[0], place})) {
        if (name.value == "~") continue;
        // emplace keeps an entry that is already there, so the place it returns tells where the
        // name was first defined. A name repeated within one line finds its own place and passes.
        const Place first = pennant::contains(name.value, ":")
                                ? byNumber_.emplace(parseNumber(name.value, place), entry).first->second.place
                                : byKey_.emplace(place.file->feature + "." + name.value, entry).first->second.place;
        if (first.file != place.file || first.line != place.line)
            throw SourceError(place, "{} is already defined at {}:{}", name.value, first.file->path.string(),
                              first.line);
    }
}

Translations TextTable::resolve(const Attribute& attribute) const {
    const std::string& key = attribute.value;
    // A value without letters, such as "12/30", is a literal even without the "=". The bool given
    // to substr drops the "=" when there is one.
    if (key.starts_with('=') || std::ranges::none_of(key, [](unsigned char c) { return std::isalpha(c); })) {
        const std::string literal = unescape(std::string_view(key).substr(key.starts_with('=')));
        return {literal, literal, literal, literal};
    }
    if (pennant::contains(key, ":")) {
        if (const auto entry = byNumber_.find(parseNumber(key, attribute.place)); entry != byNumber_.end())
            return entry->second.texts;
    }
    // The feature's own key wins over a common one, and both over a full key, which is how a
    // layout reaches another feature's texts, as in "shop.title".
    for (const std::string& candidate : {attribute.place.file->feature + "." + key, "common." + key, key}) {
        if (const auto entry = byKey_.find(candidate); entry != byKey_.end()) return entry->second.texts;
    }
    throw SourceError(attribute.place, "unknown text key \"{}\" (a literal begins with \"=\")", key);
}

std::map<std::string, pennant::LayoutFile> TextTable::languagePacks() const {
    std::map<std::string, pennant::LayoutFile> packs;
    // Makes all packs up front, so that one without texts is still written.
    for (const Pack& pack : kPacks) packs[std::string(pack.path)].root.className = "Node";
    std::optional<int> openCategory;
    // The map sorts by pack, then category, then index, as Number declares them, so the texts of a
    // category stand together.
    for (const auto& [number, entry] : byNumber_) {
        LayoutNode* parent = &packs[std::string(kPacks[number.pack].path)].root;
        if (number.category) {
            // Opens a node when the category changes: live:1.1, live:1.2 and live:2.1 give a node
            // tagged 1 with two labels and one tagged 2 with one.
            if (std::exchange(openCategory, number.category) != number.category)
                parent->children.push_back(taggedNode("Node", *number.category));
            parent = &parent->children.back();
        }
        parent->children.push_back(taggedNode("Label", number.index));
        // A label with a box is not measured until it is drawn, which these never are.
        parent->children.back().properties.push_back({"size", PropertyKind::Size, pennant::MeasurePair{{1}, {1}}});
        parent->children.back().properties.push_back({"text", PropertyKind::Text, entry.texts});
    }
    return packs;
}

}  // namespace layoutc
