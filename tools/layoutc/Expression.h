#pragma once

#include <vector>

#include "tools/layoutc/Element.h"

namespace layoutc {

/// The parameters and loop variables that braces may name.
struct Scope {
    const Scope* outer = nullptr;
    std::vector<Attribute> variables;

    const Attribute* find(std::string_view name) const;
};

/// Replaces each `{expression}` in the value. Expressions have names, numbers, 'texts', + - * / %, comparisons,
/// `and`, `or`, `!`, `a ? b : c` and the functions floor, min, max, sin and cos (of degrees).
Attribute substitute(const Attribute& attribute, const Scope& scope);

}  // namespace layoutc
