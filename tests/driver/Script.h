#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hosts/desktop/GameOptions.h"

namespace pennant::driver {

class Pilot;

/// The bytes of a file, a pipe or a device.
std::optional<std::string> readToEnd(const std::filesystem::path& file);

/// A journey: lines in the language that docs/journeys.md describes.
class Script {
public:
    /// Reads a file, or standard input for "-".
    explicit Script(const std::filesystem::path& file);

    /// Sets the options that its "#!" lines give.
    void applyOptions(GameOptions& options) const;
    /// Carries out every line. Pictures go to `outFolder`; without one, `shot` and `state` give nothing.
    /// A `Failure` names the line and tells what was on screen.
    void run(Pilot& pilot, const std::optional<std::filesystem::path>& outFolder) const;

private:
    std::filesystem::path file_;
    std::vector<std::string> lines_;
};

}  // namespace pennant::driver
