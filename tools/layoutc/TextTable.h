#pragma once

#include <map>

#include "stage/layout/LayoutFile.h"
#include "tools/layoutc/Element.h"

namespace layoutc {

/// Every feature's texts: by key for layouts, and by number for the three language packs.
class TextTable {
public:
    /// Takes one line of a *.texts file.
    void readLine(std::string_view line, Place place);

    /// The text of a key, or the literal that the attribute spells out.
    pennant::Translations resolve(const Attribute& attribute) const;
    /// The language packs, by path.
    std::map<std::string, pennant::LayoutFile> languagePacks() const;

private:
    struct Entry {
        pennant::Translations texts;
        Place place;
    };
    struct Number {
        std::size_t pack;
        /// Only in the Live pack.
        std::optional<int> category;
        int index;

        auto operator<=>(const Number&) const = default;
    };

    static Number parseNumber(const std::string& name, Place place);

    std::map<std::string, Entry> byKey_;
    std::map<Number, Entry> byNumber_;
};

}  // namespace layoutc
