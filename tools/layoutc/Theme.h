#pragma once

#include <map>

#include "stage/Geometry.h"
#include "tools/layoutc/Expression.h"

namespace layoutc {

/// The named colours, text styles, values and icons that layouts share.
class Theme {
public:
    void read(const Element& theme);
    /// Takes the icon font's list of names, in the form `$fa-var-star: "\f005";`.
    void readIconNames(std::string_view list);

    /// A theme name or #RRGGBB.
    pennant::Color color(const Attribute& attribute) const;
    /// The default attributes of the texts in a style.
    const std::vector<Attribute>& style(const Attribute& attribute) const;
    /// The icon's character.
    const std::string& icon(const Attribute& attribute) const;
    const Scope& values() const { return values_; }

private:
    std::map<std::string, pennant::Color> colors_;
    std::map<std::string, std::vector<Attribute>> styles_;
    std::map<std::string, std::string> icons_;
    Scope values_;
};

}  // namespace layoutc
