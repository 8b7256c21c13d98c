#pragma once

#include <string>

// How baseball's figures are rounded and written.
namespace pennant {

namespace QorUtils {

/// Rounds half up at the given number of decimal places.
double getRound(double value, int digits);

}  // namespace QorUtils

/// Three decimals without the leading zero: ".275", "1.000"; ".000" for zero and below.
std::string averageText(double value);
/// Outs as innings pitched: 20 gives "6.2".
std::string inningsText(int outs);

}  // namespace pennant
