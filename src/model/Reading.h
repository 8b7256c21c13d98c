#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Json.h"

// The server's ways of saying "none": an object without members, and the text "null".
namespace pennant {

template <class Model>
std::optional<Model> optionalIfFilled(const JSONNode& json) {
    return json.empty() ? std::nullopt : optionalOf<Model>(json);
}

template <class Model>
std::shared_ptr<Model> sharedIfFilled(const JSONNode& json) {
    return json.empty() ? nullptr : sharedOf<Model>(json);
}

inline std::string nullableText(const JSONNode& json) {
    std::string value = json.asText();
    return value == "null" ? std::string() : value;
}

}  // namespace pennant
