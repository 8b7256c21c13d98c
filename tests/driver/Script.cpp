/*
 * Turns a text into lines, then serves them twice: applyOptions gathers the "#!" lines, and run
 * hands the commands to runCommand in order. The options have to be applied before the Pilot is
 * made, because it takes them in its constructor.
 */
#include "tests/driver/Script.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "base/Text.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Pilot.h"

namespace pennant::driver {

std::optional<std::string> readToEnd(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::ifstream stream(file, std::ios::binary);
    // Some platforms open a directory as a stream without complaint, so it is ruled out here. The
    // error code keeps the check from throwing.
    if (!stream || std::filesystem::is_directory(file, ignored)) return std::nullopt;
    return (std::ostringstream() << stream.rdbuf()).str();
}

Script::Script(const std::filesystem::path& file) : file_(file) {
    const std::optional<std::string> text =
        file == "-" ? (std::ostringstream() << std::cin.rdbuf()).str() : readToEnd(file);
    if (!text) throw Failure("cannot read " + file.string());
    lines_ = split(*text, '\n');
}

void Script::applyOptions(GameOptions& options) const {
    std::string arguments;
    for (const std::string& line : lines_) {
        // The blank keeps the options of neighbouring lines apart.
        if (line.starts_with("#!")) arguments += " " + line.substr(2);
    }
    options.parse(arguments);
}

void Script::run(Pilot& pilot, const std::optional<std::filesystem::path>& outFolder) const {
    const Context context{pilot, file_.parent_path(), outFolder};
    std::size_t number = 0;
    // Stands in the message, with number 0, if the game fails before the first line.
    std::string_view line = "(launch)";
    try {
        pilot.settle();
        for (const std::string& text : lines_) {
            ++number;
            line = trim(text);
            if (!line.empty() && !line.starts_with('#')) runCommand(context, line);
        }
    } catch (const std::exception& failure) {
        // The sight is taken only now, so it shows the screen as the failure left it.
        throw Failure(
            fmt::format("{}:{}: {}\n  {}\n{}", file_.string(), number, line, failure.what(), Sight().describe()));
    }
}

}  // namespace pennant::driver
