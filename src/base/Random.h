#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace pennant {

/// The 48-bit generator: the same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) { this->seed(seed); }

    /// The game's generator, seeded at launch.
    static Random& shared();

    void seed(uint64_t seed);
    /// From 0 to 2^31 - 1.
    int next();
    /// From 0 up to but not including 1.
    double unit();
    /// From 0 to `count` - 1; 0 when there is no choice.
    int below(int count);
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    float uniform(float low, float high) { return low + static_cast<float>(unit()) * (high - low); }
    bool chance(double probability) { return unit() < probability; }

    /// One element of a list that is not empty.
    decltype(auto) pick(const auto& list) { return list[below(static_cast<int>(std::size(list)))]; }

    void shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[below(i)]);
    }

private:
    std::array<unsigned short, 3> state_{};
};

}  // namespace pennant
