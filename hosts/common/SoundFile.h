#pragma once

#include <optional>
#include <string>

#include "base/ContentFault.h"
#include "stage/FileSearch.h"

namespace pennant {

/// The absolute name of the sound at one of the game's paths. A missing one is reported.
inline std::optional<std::string> soundFile(const std::string& path) {
    const auto file = FileSearch::GetInstance()->find(path);
    if (!file) missingAsset("there is no sound {}", path);
    return file ? std::optional(file->string()) : std::nullopt;
}

}  // namespace pennant
