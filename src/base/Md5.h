#pragma once

#include <string>
#include <string_view>

namespace pennant {

/// 32 lower-case hexadecimal digits. For telling files apart, not for security.
std::string md5Hex(std::string_view bytes);

}  // namespace pennant
