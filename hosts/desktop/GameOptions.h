#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "stage/Image.h"

namespace CLI {
class App;
}

namespace pennant {

/// The command line that `pennant` and the programs that drive it share.
struct GameOptions {
    /// Empty: a practice server runs inside the program.
    std::string server;
    std::string scenario = "new-user";
    std::filesystem::path dataDir;
    PixelSize size{1136, 640};
    /// The device's language; empty for the system's.
    std::string language;
    std::string coupon;
    bool developer = false;

    void addTo(CLI::App& app);
    /// Only the size and the language.
    void addDisplayTo(CLI::App& app);
    /// Takes over what a line of options gives.
    void parse(const std::string& arguments);
};

/// Parses the command line and runs `program`. Bad usage gives one line and 2, an exception one line and 1.
int runProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program);

}  // namespace pennant
