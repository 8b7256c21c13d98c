#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

// Small helpers for the constructors of models.
namespace pennant {

/// The model of an object, or nothing when the object is absent or has no members.
template <class T>
std::optional<T> optionalOf(const JSONNode& json) {
    return json.empty() ? std::nullopt : std::optional<T>(T(json));
}

/// Like `optionalOf`, for models that screens and popups share.
template <class T>
std::shared_ptr<T> sharedOf(const JSONNode& json) {
    return json.empty() ? nullptr : std::make_shared<T>(json);
}

/// One shared model per child, in order.
template <class T>
std::vector<std::shared_ptr<T>> sharedListOf(const JSONNode& json) {
    std::vector<std::shared_ptr<T>> list;
    for (const JSONNode& element : json) list.push_back(std::make_shared<T>(element));
    return list;
}

/// A text for which the server writes "null" to mean none.
inline std::string nullableText(const JSONNode& json) {
    std::string value = json.asString();
    return value == "null" ? std::string() : value;
}

}  // namespace pennant
