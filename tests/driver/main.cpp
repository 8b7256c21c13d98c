/*
 * Reads the command line, plays one script in a new Pilot and reports failures as exceptions to
 * runProgram. The script's options and those of the command line go into the same GameOptions,
 * which must be complete before `play` builds the Pilot.
 */
#include <CLI/CLI.hpp>

#include "base/Files.h"
#include "tests/driver/Pilot.h"
#include "tests/driver/Script.h"

using namespace pennant;
using namespace pennant::driver;

namespace {

void play(const Script& script, const GameOptions& options, const std::filesystem::path& out, bool keepGoing) {
    Pilot pilot(options);
    pilot.keepsGoing = keepGoing;
    // True as well when there is no folder to write to.
    const auto saveVisited = [&] {
        return out.empty() || writeFile(out / "visited.json", pilot.visited().write() + "\n");
    };
    try {
        script.run(pilot, out.empty() ? "." : out);
    } catch (const Failure&) {
        // The result is dropped on purpose: the script's own failure is rethrown, and a failed
        // write must not take its place.
        saveVisited();
        throw;
    }
    if (!saveVisited()) throw Failure("cannot write to " + out.string());
    // Comes last, so a run that kept going still leaves its visited.json before it fails.
    if (pilot.faultCount > 0) throw Failure("content faults: " + std::to_string(pilot.faultCount));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Pennant from a script, without a display and as fast as it goes.", "pennant-drive");
    GameOptions options;
    std::filesystem::path out;
    std::string file;
    bool keepGoing = false;
    options.addTo(app);
    app.add_option("--out", out, "Where pictures and visited.json go")->type_name("DIR");
    app.add_flag("--keep-going", keepGoing, "Play on after a content fault, and fail only at the end");
    // The "-" needs a check of its own, since it names no existing file.
    app.add_option("script", file, "The script, or - for standard input")
        ->required()
        ->check((CLI::ExistingFile | CLI::IsMember({"-"})).description(""));

    return runProgram(app, argc, argv, [&] {
        const Script script(file);
        // The script's options come first, so that those of the command line win.
        script.applyOptions(options);
        app.parse(argc, argv);
        play(script, options, out, keepGoing);
        return 0;
    });
}
