#pragma once

#include <algorithm>
#include <functional>

// Searches that give a pointer into the container, or null.
namespace pennant {

/// The first element that passes the test.
template <class Range, class Test>
auto* findIf(Range& range, Test test) {
    const auto found = std::ranges::find_if(range, test);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

/// The first element with this value in a field: `findBy(players, 7, &TeamPlayer::playerId)`.
template <class Range, class Value, class Field>
auto* findBy(Range& range, const Value& value, Field field) {
    return findIf(range, [&](const auto& element) { return std::invoke(field, element) == value; });
}

/// What a map holds under a key.
template <class Map, class Key>
auto* findIn(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace pennant
