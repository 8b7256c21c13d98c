/*
 * Escapes text for a URL one byte at a time, leaving a fixed set of characters as they are.
 */
#include "platform/HttpRequest.h"

#include <fmt/format.h>

namespace pennant {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kPlain =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~,@";
    // A segment of dots alone would climb the path.
    const bool isDotSegment = text == "." || text == "..";
    std::string encoded;
    for (const char c : text) {
        if (!isDotSegment && kPlain.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // The cast keeps bytes above 0x7F from turning negative where char is signed: 0xC3
            // becomes %C3.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace pennant
