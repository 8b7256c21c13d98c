/*
 * Turns attribute text into numbers, lengths, checks and positions in a list of labels. A
 * converter that cannot take its text ends in reject, which throws a SourceError with the
 * attribute's place, so a caller gets a usable value or an exception. parseNumber and isTrue work
 * on bare text and report nothing. The fallback of numberOr and checkOr covers a missing
 * attribute; a malformed one still throws.
 */
#include "tools/layoutc/Values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Text.h"

namespace layoutc {
namespace {

[[noreturn]] void reject(const Attribute& attribute, std::string_view expected) {
    throw SourceError(attribute.place, "{}=\"{}\" is not {}", attribute.name, attribute.value, expected);
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    if (text == "true" || text == "false") return text == "true";
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, std::chars_format::fixed);
    // The whole text must be used up, so "12px" gives nothing. from_chars also reads "inf" and
    // "nan", which isfinite turns away.
    return error == std::errc() && end == text.end() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

bool isTrue(std::string_view text) {
    return !text.empty() && text != "false" && text != "0";
}

std::vector<Attribute> wordsOf(const Attribute& attribute) {
    std::vector<Attribute> words;
    for (std::string& word : pennant::split(attribute.value, ' ')) {
        // Each word keeps the name and place of its attribute, so a later rejection still points
        // at the source.
        if (!word.empty()) words.push_back({attribute.name, std::move(word), attribute.place});
    }
    return words;
}

float numberOf(const Attribute& attribute) {
    const auto number = parseNumber(attribute.value);
    if (!number) reject(attribute, "a number");
    return static_cast<float>(*number);
}

float numberOr(const Attribute* attribute, float fallback) {
    return attribute ? numberOf(*attribute) : fallback;
}

int integerOf(const Attribute& attribute) {
    const auto number = pennant::parseInt(attribute.value);
    if (!number) reject(attribute, "a whole number");
    return *number;
}

bool checkOf(const Attribute& attribute) {
    // The order matters: "false" is at position 0 and "true" at 1. Unlike in isTrue, "1" is
    // rejected.
    return choiceOf(attribute, {"false", "true"});
}

bool checkOr(const Attribute* attribute, bool fallback) {
    return attribute ? checkOf(*attribute) : fallback;
}

Length lengthOf(const Attribute& attribute) {
    const std::string text = pennant::replaceAll(attribute.value, " ", "");
    const char* const end = text.data() + text.size();
    // The loops read *at without comparing it to end; the terminating zero of the std::string
    // stops them.
    const char* at = text.data();
    Length sum;
    do {
        float sign = 1, term = 0;
        // Signs are consumed here because from_chars takes no '+'. Each '-' flips the sign, so
        // "100%--48" adds 48.
        for (; *at == '+' || *at == '-'; ++at) sign = *at == '-' ? -sign : sign;
        const auto parsed = std::from_chars(at, end, term, std::chars_format::fixed);
        if (parsed.ec != std::errc()) reject(attribute, "a length");
        at = parsed.ptr;
        const bool isPercentage = *at == '%';
        // "100%-48" first adds {0, 1}, then {48, 0} times -1, which makes an offset of -48 and a
        // fraction of 1.
        sum = sum + (isPercentage ? Length{0, term / 100} : Length{term}) * sign;
        at += isPercentage;
    } while (*at == '+' || *at == '-');
    if (at != end) reject(attribute, "a length");
    return sum;
}

std::pair<Attribute, Attribute> pairOf(const Attribute& attribute) {
    const auto words = wordsOf(attribute);
    // Empty values must stop here, since front() and back() need a word.
    if (words.empty() || words.size() > 2) reject(attribute, "one value or two");
    return {words.front(), words.back()};
}

int opacityOf(const Attribute& attribute) {
    const float opacity = numberOf(attribute);
    if (opacity < 0 || opacity > 1) reject(attribute, "between 0 and 1");
    // Rounds rather than truncates: 0.5 gives 127.5 and so 128.
    return static_cast<int>(std::lround(opacity * 255));
}

int choiceOf(const Attribute& attribute, const std::vector<std::string>& labels) {
    const auto label = std::ranges::find(labels, attribute.value);
    if (label == labels.end()) reject(attribute, "one of: " + pennant::join(labels, " "));
    return static_cast<int>(label - labels.begin());
}

}  // namespace layoutc
