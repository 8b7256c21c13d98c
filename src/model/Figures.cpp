/*
 * Rounds baseball figures and writes them as text, keeping no state between calls.
 */
#include "model/Figures.h"

#include <fmt/format.h>

#include <cmath>

namespace pennant {

double QorUtils::getRound(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::floor(value * scale + 0.5) / scale;
}

std::string averageText(double value) {
    // NaN fails this comparison as a negative value does, so both print as ".000".
    const std::string digits = fmt::format("{:.3f}", value > 0 ? value : 0.0);
    return digits.starts_with('0') ? digits.substr(1) : digits;
}

std::string inningsText(int outs) {
    return outs < 1 ? "0.0" : fmt::format("{}.{}", outs / 3, outs % 3);
}

}  // namespace pennant
