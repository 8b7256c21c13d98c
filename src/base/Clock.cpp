/*
 * Forwards the clock's questions to one shared Source, which setSource replaces, and answers 0
 * where that Source lacks the function.
 */
#include "base/Clock.h"

#include "base/Singleton.h"

namespace pennant {
namespace {

Clock::Source& source() {
    return *MySingleton<Clock::Source>::GetInstance();
}

}  // namespace

void Clock::setSource(Source newSource) {
    source() = std::move(newSource);
}

int64_t Clock::nowMs() {
    return source().now ? source().now() : 0;
}

int Clock::utcOffsetSeconds(int64_t atMs) {
    return source().utcOffset ? source().utcOffset(atMs) : 0;
}

}  // namespace pennant
