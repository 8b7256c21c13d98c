/*
 * Turns a command line into GameOptions, and the outcome of a program into an exit code. addTo
 * binds the options to the fields of one object, which must therefore outlive the parsing; a field
 * whose option is absent keeps its value. Values are checked while they are parsed, and a bad one
 * is thrown as a CLI error. runProgram catches that along with whatever the program itself throws.
 */
#include "hosts/desktop/GameOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/Text.h"
#include "screens/developer/Feature.h"

namespace pennant {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 240;

// "1136x640" splits into two sides and passes. "1136" or "800x600x2" has the wrong number of
// parts, so its sides count as 0, as does text that is no number, and 0 fails the range check.
PixelSize parseSize(const std::string& text) {
    const std::vector<std::string> sides = split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? parseInt(sides[index]).value_or(0) : 0;
        if (pixels >= kSmallestSide && pixels <= Image::kMaxSide) return pixels;
        throw CLI::ValidationError(
            "--size", fmt::format("{} is not WxH with sides from {} to {}", text, kSmallestSide, Image::kMaxSide));
    };
    return {side(0), side(1)};
}

// CLI11 takes an empty text as approval and any other text as the error to report.
std::string checkAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : url + " is not an http or https address";
}

}  // namespace

void GameOptions::addDisplayTo(CLI::App& app) {
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { size = parseSize(text); }, "The window's size in pixels")
        ->type_name("WxH");
    // The transform stores the spelling of the list, so "ko" arrives as "KO".
    app.add_option("--language", language, "The language to play in")
        ->transform(CLI::IsMember({"EN", "KO", "JA", "TW"}, CLI::ignore_case));
}

void GameOptions::addTo(CLI::App& app) {
    app.add_option("--server", server, "Play against this server instead of the practice server")
        ->type_name("URL")
        ->check(checkAddress);
    app.add_option("--scenario", scenario, "Where the practice world starts: new-user, season, postseason or offseason")
        ->type_name("NAME");
    app.add_option("--data-dir", dataDir, "Where settings, downloads and the practice world are kept")
        ->type_name("DIR");
    addDisplayTo(app);
    app.add_option("--coupon", coupon, "Start as if opened by a link with this coupon")->type_name("CODE");
    app.add_flag("--developer", developer, "Open the developer scenes, in a build that has them")
        ->check([](const std::string&) { return hasDeveloperScenes() ? "" : "this build has no developer scenes"; });
}

void GameOptions::parse(const std::string& arguments) {
    CLI::App app;
    addTo(app);
    app.parse(arguments);
}

int runProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program) {
    try {
        app.parse(argc, argv);
        return program();
    } catch (const CLI::Success& help) {
        // Success stands for requests such as --help. It derives from ParseError, so it has to be
        // caught ahead of the handler below, which would report it as bad usage.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        // An invalid_argument from the program counts as bad usage too, so a value can still be
        // refused after parsing.
        const bool misused =
            dynamic_cast<const CLI::ParseError*>(&error) || dynamic_cast<const std::invalid_argument*>(&error);
        return misused ? kBadUsage : kFailed;
    }
}

}  // namespace pennant
