/*
 * Hashes the bytes in a single OpenSSL call and prints the digest as hex; a failed digest gives an
 * empty string.
 */
#include "base/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <span>

namespace pennant {

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) return {};
    return fmt::format("{:02x}", fmt::join(std::span(digest, length), ""));
}

}  // namespace pennant
