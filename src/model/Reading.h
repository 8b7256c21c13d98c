#pragma once

#include <map>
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

/// One model per element, by a field of theirs; of two with the same key the later counts.
template <class Model>
std::map<int, Model> mapOf(const JSONNode& elements, int Model::*key) {
    std::map<int, Model> models;
    for (const Model& model : listOf<Model>(elements)) models.insert_or_assign(model.*key, model);
    return models;
}

inline std::string nullableText(const JSONNode& json) {
    std::string value = json.asText();
    return value == "null" ? std::string() : value;
}

}  // namespace pennant
