/*
 * Replaces braces in attribute values by what the expressions in them give. substitute cuts a
 * value at its braces and runs one Evaluator for each pair; that one is a recursive-descent parser
 * in which each method handles one level of precedence, from conditional down to operand, and
 * computes as it reads. Values travel between levels as texts and become numbers only where an
 * operator needs them. Names are looked up through the chain of scopes, innermost first.
 */
#include "tools/layoutc/Expression.h"

#include <cctype>
#include <cmath>

#include "stage/Geometry.h"
#include "tools/layoutc/Values.h"

namespace layoutc {
namespace {

std::string textOf(double number) {
    // Adding 0.0 turns a negative zero into a plain one. Trailing zeros then go, and the point if
    // nothing follows it: 2.50000 becomes 2.5 and 100.00000 becomes 100, as the point stops the
    // trimming.
    std::string text = fmt::format("{:.5f}", number + 0.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string textOf(bool truth) {
    return truth ? "true" : "false";
}

/// Evaluates while it parses; every value is a text.
class Evaluator {
public:
    /// `place` moves to where the variables that the expression reads were given.
    Evaluator(std::string_view source, const Scope& scope, Place& place)
        : source_(source), rest_(source), scope_(scope), place_(place), written_(place) {}

    std::string run() {
        std::string value = conditional();
        // Text left over means that the grammar stopped early, as in {1 2}.
        if (skipBlanks(); !rest_.empty()) fail(fmt::format("unexpected \"{}\"", rest_));
        return value;
    }

private:
    [[noreturn]] void fail(std::string_view problem) const {
        throw SourceError(place_, "{} in {{{}}}", problem, source_);
    }

    void skipBlanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }
    // Matches a bare prefix without looking for a word's end. That is why "or " and "and " are
    // asked for with their blank, and why longer operators must be tried before their prefixes.
    bool accept(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }
    void expect(std::string_view token) {
        if (!accept(token)) fail(fmt::format("\"{}\" is missing", token));
    }
    double number(const std::string& text) const {
        const auto value = parseNumber(text);
        if (!value) fail(fmt::format("\"{}\" is not a number", text));
        return *value;
    }

    std::string conditional() {
        const std::string condition = logic();
        if (!accept("?")) return condition;
        // Both branches are evaluated, since reading and computing are one step; an error in the
        // branch not taken is still thrown.
        const std::string yes = conditional();
        expect(":");
        const std::string no = conditional();
        return isTrue(condition) ? yes : no;
    }

    /// `or` gives the first value that holds, which also makes it a way to write a fallback.
    std::string logic() {
        std::string value = conjunction();
        while (accept("or ")) {
            const std::string other = conjunction();
            if (!isTrue(value)) value = other;
        }
        return value;
    }

    // The new comparison stands on the left of && so that it is read even when the value so far is
    // false. The other way round, its text would stay unread and end up as an error in run.
    std::string conjunction() {
        std::string value = comparison();
        while (accept("and ")) value = textOf(isTrue(comparison()) && isTrue(value));
        return value;
    }

    std::string comparison() {
        const std::string left = sum();
        // Equality compares texts, so the literals 1 and 1.0 differ, while the orderings compare
        // numbers. "<=" and ">=" come before "<" and ">", which would match their first character.
        if (accept("==")) return textOf(left == sum());
        if (accept("!=")) return textOf(left != sum());
        if (accept("<=")) return textOf(number(left) <= number(sum()));
        if (accept(">=")) return textOf(number(left) >= number(sum()));
        if (accept("<")) return textOf(number(left) < number(sum()));
        if (accept(">")) return textOf(number(left) > number(sum()));
        return left;
    }

    std::string sum() {
        for (std::string value = product();;) {
            if (accept("+"))
                value = textOf(number(value) + number(product()));
            else if (accept("-"))
                value = textOf(number(value) - number(product()));
            else
                return value;
        }
    }

    std::string product() {
        // Works from left to right, rounding each result to five decimals: 1 / 3 * 3 gives 0.33333
        // and then 0.99999.
        for (std::string value = operand();;) {
            if (accept("*"))
                value = textOf(number(value) * number(operand()));
            else if (accept("/"))
                value = textOf(number(value) / number(operand()));
            else if (accept("%"))
                value = textOf(std::fmod(number(value), number(operand())));
            else
                return value;
        }
    }

    std::string operand() {
        if (accept("-")) return textOf(-number(operand()));
        if (accept("!")) return textOf(!isTrue(operand()));
        if (accept("(")) {
            std::string value = conditional();
            expect(")");
            return value;
        }
        if (accept("'")) {
            std::string text = takeWhile([](unsigned char c) { return c != '\''; });
            expect("'");
            return text;
        }
        // A word may contain points, so a list field such as club.name is one name and 2.5 one
        // number. Numbers are tried first and returned as written; a following bracket then makes
        // the word a function.
        const std::string word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (parseNumber(word)) return word;
        if (accept("(")) return textOf(call(word));
        const Attribute* variable = scope_.find(word);
        // An unknown name is a mistake in the expression, so this goes to where it was written,
        // even if place_ has moved.
        if (!variable) throw SourceError(written_, "unknown name \"{}\" in {{{}}}", word, source_);
        // Later errors blame the place that supplied the value. Variables made from ranges or list
        // records have no file and leave the place alone.
        if (variable->place.file) place_ = variable->place;
        return variable->value;
    }

    double call(const std::string& function) {
        const double first = number(conditional());
        // A lone argument also serves as the second, so min(4) is 4.
        const double second = accept(",") ? number(conditional()) : first;
        expect(")");
        if (function == "floor") return std::floor(first);
        if (function == "min") return std::min(first, second);
        if (function == "max") return std::max(first, second);
        if (function == "sin") return std::sin(pennant::toRadians(static_cast<float>(first)));
        if (function == "cos") return std::cos(pennant::toRadians(static_cast<float>(first)));
        fail("unknown function " + function);
    }

    std::string takeWhile(bool (*belongs)(unsigned char)) {
        std::string taken;
        for (; !rest_.empty() && belongs(rest_.front()); rest_.remove_prefix(1)) taken += rest_.front();
        return taken;
    }

    std::string_view source_;
    std::string_view rest_;
    const Scope& scope_;
    Place& place_;
    Place written_;
};

}  // namespace

// The first match wins, and an inner scope hides the same name further out.
const Attribute* Scope::find(std::string_view name) const {
    for (const Attribute& variable : variables) {
        if (variable.name == name) return &variable;
    }
    return outer ? outer->find(name) : nullptr;
}

Attribute substitute(const Attribute& attribute, const Scope& scope) {
    Attribute result{attribute.name, {}, attribute.place};
    std::string_view rest = attribute.value;
    for (auto open = rest.find('{'); open != rest.npos; open = rest.find('{')) {
        // The nearest closing brace ends the expression, so a quoted text in it cannot contain
        // one. With w at 30, "{w / 2}px" becomes "15px". Results are appended without being
        // searched for braces again.
        const auto close = rest.find('}', open);
        if (close == rest.npos)
            throw SourceError(attribute.place, "\"}}\" is missing in {}=\"{}\"", attribute.name, attribute.value);
        result.value += rest.substr(0, open);
        result.value += Evaluator(rest.substr(open + 1, close - open - 1), scope, result.place).run();
        rest.remove_prefix(close + 1);
    }
    result.value += rest;
    return result;
}

}  // namespace layoutc
