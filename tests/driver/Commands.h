#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace pennant::driver {

class Pilot;

/// What the lines of one script work with.
struct Context {
    Pilot& pilot;
    std::filesystem::path scriptFolder;
    std::optional<std::filesystem::path> outFolder;
};

/// Carries out one line and lets the game settle.
void runCommand(const Context& context, std::string_view line);

}  // namespace pennant::driver
