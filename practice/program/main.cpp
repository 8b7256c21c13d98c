#include <fmt/format.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdint>

#include "practice/Server.h"

namespace {

constexpr int kBadUsage = 2;

int refuse(const std::exception& error, int exitCode) {
    fmt::print(stderr, "pennant-practice: {}\n", error.what());
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    practice::Server::Options options;
    options.storageDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "storage";

    CLI::App app("Pennant's practice server, on loopback. Prints its URL and serves until interrupted.");
    app.add_option("--port", options.port, "The port; by default any free one")->check(CLI::Range(0, 65535));
    app.add_option("--scenario", options.scenario, "new-user, season, postseason or offseason");
    app.add_option("--seed", options.seed, "The world's seed")->check(CLI::Range(std::int64_t{0}, INT64_MAX));

    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        app.parse(argc, argv);
        const practice::Server server(options);
        fmt::print("{}\n", server.url());
        std::fflush(stdout);
        int received = 0;
        return sigwait(&stopSignals, &received);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        return refuse(error, kBadUsage);
    } catch (const std::invalid_argument& error) {
        return refuse(error, kBadUsage);
    } catch (const std::runtime_error& error) {
        return refuse(error, EXIT_FAILURE);
    }
}
