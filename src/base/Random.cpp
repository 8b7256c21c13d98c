#include "base/Random.h"

#include <cstdlib>

#include "base/Singleton.h"

namespace pennant {

Random& Random::shared() {
    return *MySingleton<Random>::GetInstance();
}

void Random::seed(uint64_t seed) {
    // Spread out first: neighbouring seeds would otherwise begin with nearly the same numbers.
    seed = (seed + 1) * 0x9E3779B97F4A7C15;
    seed = (seed ^ seed >> 29) * 0xBF58476D1CE4E5B9;
    for (unsigned short& word : state_) word = static_cast<unsigned short>(seed >>= 16);
}

int Random::next() {
    return static_cast<int>(nrand48(state_.data()));
}

double Random::unit() {
    return erand48(state_.data());
}

int Random::below(int count) {
    return count > 0 ? static_cast<int>(unit() * count) : 0;
}

}  // namespace pennant
