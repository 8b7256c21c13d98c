#pragma once

#include <cstddef>
#include <cstdint>

namespace pennant {

/// Bytes in a line of the caches.
inline constexpr std::size_t kCacheLine = 64;

/// Asks for lines of memory ahead of their use, from `first` lines past `at` on: a frame meets what it draws where
/// the last frame's filling has driven it out of the caches, and read one by one, each would cost a wait. Reckoned
/// as a number, so that memory past an object's end, which is not its own, is only read into the cache.
inline void fetchLines(const void* at, std::size_t first, std::size_t count) {
    const auto start = reinterpret_cast<std::uintptr_t>(at);
    for (std::size_t line = first; line < first + count; ++line) {
        __builtin_prefetch(reinterpret_cast<const void*>(start + line * kCacheLine));
    }
}

}  // namespace pennant
