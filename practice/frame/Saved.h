/*
 * Turns values into JSON and back, choosing the form from the type at compile time. Saving and
 * restoring recurse through the same shapes: containers become arrays, and structs become objects
 * whose keys are cut from the macro's argument text. Those keys tie stored data to the field
 * names, so a renamed field no longer finds its old value, while reordering fields does no harm.
 * Enums are stored as numbers, so their enumerators must keep their values.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Json.h"
#include "base/Text.h"

/// Names the fields of a struct that survive a restart: numbers, enums, texts, JSON, other such structs, and
/// vectors, arrays, sets, maps and optionals of them.
#define PRACTICE_SAVED(...)               \
    void visitSaved(auto&& visit) {       \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace practice {

using pennant::JSONNode;

namespace detail {

// Matches templates whose parameters are all types. std::array also takes a size, so it is
// recognised by its members instead.
template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

/// Calls `each(name, field)` for the fields that PRACTICE_SAVED names.
void forEachSaved(auto& value, auto each) {
    value.visitSaved([&](std::string_view names, auto&... fields) {
        // Each call takes one name off the front, and the comma fold runs left to right, so names
        // and fields stay in step. From "wins, losses" it takes "wins" and drops 5 characters; the
        // last name has no comma, and the min keeps the cut within the text.
        const auto nextName = [&names] {
            const std::string_view name = names.substr(0, names.find(','));
            names.remove_prefix(std::min(names.size(), name.size() + 1));
            return pennant::trim(name);
        };
        (each(nextName(), fields), ...);
    });
}

}  // namespace detail

template <class T>
JSONNode save(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_convertible_v<T, JSONNode>) {
        // Has to come before the container branch: a std::string also has begin() and would be
        // saved as a list of characters.
        return value;
    } else if constexpr (detail::kIs<T, std::optional>) {
        return value ? save(*value) : JSONNode(nullptr);
    } else if constexpr (detail::kIs<T, std::pair>) {
        return JSONNode::array({save(value.first), save(value.second)});
    } else if constexpr (requires { value.begin(); }) {
        JSONNode list = JSONNode::array();
        for (const typename T::value_type& element : value) list.push(save(element));
        return list;
    } else {
        JSONNode object = JSONNode::object();
        // The cast is needed because visitSaved is not const; the fields are only read here.
        detail::forEachSaved(const_cast<T&>(value), [&](auto name, auto& field) { object.set(name, save(field)); });
        return object;
    }
}

template <class T>
T restore(const JSONNode& json) {
    T value{};
    if constexpr (std::is_same_v<T, JSONNode>) {
        value = json;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.asText();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.asDouble());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(json.asInt64());
    } else if constexpr (detail::kIs<T, std::optional>) {
        if (json.hasValue()) value = restore<typename T::value_type>(json);
    } else if constexpr (detail::kIs<T, std::pair>) {
        value = {restore<typename T::first_type>(json.at(0)), restore<typename T::second_type>(json.at(1))};
    } else if constexpr (detail::kIs<T, std::map>) {
        for (const JSONNode& entry : json) {
            // The pair is built from key_type because a map's own value_type has a const key,
            // which cannot be assigned to. Of duplicate keys, the first is kept.
            value.insert(restore<std::pair<typename T::key_type, typename T::mapped_type>>(entry));
        }
    } else if constexpr (requires { value.clear(); }) {
        // Serves vectors and sets alike. A std::array has no clear() and falls to the next branch,
        // which fills its fixed number of slots.
        for (const JSONNode& element : json) value.insert(value.end(), restore<typename T::value_type>(element));
    } else if constexpr (requires { value.begin(); }) {
        for (std::size_t i = 0; i < value.size(); ++i) value[i] = restore<typename T::value_type>(json.at(i));
    } else {
        detail::forEachSaved(value, [&]<class Field>(auto name, Field& field) {
            // A field missing from the JSON keeps its default, so data saved before the field
            // existed still loads.
            if (json.has(name)) field = restore<Field>(json[name]);
        });
    }
    return value;
}

}  // namespace practice
