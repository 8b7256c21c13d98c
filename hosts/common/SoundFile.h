#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "base/ContentFault.h"
#include "stage/FileSearch.h"

namespace pennant {

/// The absolute name of the sound at one of the game's paths. A missing one is reported.
inline std::optional<std::string> soundFile(const std::string& path) {
    const auto file = FileSearch::GetInstance()->find(path);
    if (!file) missingAsset("there is no sound {}", path);
    return file ? std::optional(file->string()) : std::nullopt;
}

/// The absolute names of the effects, each looked for until it is found and then remembered: an effect may play in
/// many frames, and a look in the folders costs more than all the rest of playing it. One that is missing is looked
/// for, and reported, each time.
class SoundFiles {
public:
    const std::string* find(const std::string& path) {
        if (const auto known = found_.find(path); known != found_.end()) return &known->second;
        std::optional<std::string> file = soundFile(path);
        return file ? &found_.emplace(path, std::move(*file)).first->second : nullptr;
    }

private:
    std::unordered_map<std::string, std::string> found_;
};

}  // namespace pennant
