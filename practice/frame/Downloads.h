#pragma once

#include <filesystem>
#include <string>

#include "base/Files.h"
#include "practice/frame/Routes.h"

namespace practice {

/// The bytes of a file below `folder`; 404 if there is none, or if the name leads out of the folder.
inline Response fileResponse(const std::filesystem::path& folder, const std::string& name) {
    const auto path = pennant::safeJoin(folder, name);
    auto bytes = path ? pennant::readFile(*path) : std::nullopt;
    return bytes ? Response{200, std::move(*bytes)} : Response{404, "no such file"};
}

}  // namespace practice
