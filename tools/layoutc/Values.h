#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/layoutc/Element.h"

namespace layoutc {

/// `fraction` × the parent's extent + `offset`.
struct Length {
    float offset = 0;
    float fraction = 0;

    bool isFixed() const { return fraction == 0; }
    /// With the parent's extent known to be `whole`.
    Length of(Length whole) const { return whole * fraction + Length{offset}; }
    Length operator+(Length other) const { return {offset + other.offset, fraction + other.fraction}; }
    Length operator-(Length other) const { return *this + other * -1; }
    Length operator*(float factor) const { return {offset * factor, fraction * factor}; }
};

/// Nothing unless the whole text is a number; "true" and "false" are 1 and 0.
std::optional<double> parseNumber(std::string_view text);
/// Whether a condition holds: anything but an empty text, "false" and "0".
bool isTrue(std::string_view text);
/// The attribute's words, each as an attribute of its own.
std::vector<Attribute> wordsOf(const Attribute& attribute);

// Each of these rejects a value that is not of its kind.

float numberOf(const Attribute& attribute);
float numberOr(const Attribute* attribute, float fallback);
int integerOf(const Attribute& attribute);
bool checkOf(const Attribute& attribute);
bool checkOr(const Attribute* attribute, bool fallback);
/// "24", "50%" or a sum such as "100%-48".
Length lengthOf(const Attribute& attribute);
/// Two words; one stands for both.
std::pair<Attribute, Attribute> pairOf(const Attribute& attribute);
/// From 0..1 to 0..255.
int opacityOf(const Attribute& attribute);
/// The position of the value among the labels.
int choiceOf(const Attribute& attribute, const std::vector<std::string>& labels);

}  // namespace layoutc
