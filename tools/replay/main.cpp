/*
 * Replays matches from the standard input, one per line, and answers each with one line of JSON.
 * stageReplay runs a match's records in order through one engine and notes the state after each.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "playengine/Staging.h"

namespace {

using namespace pennant;

constexpr int kBadUsage = 2;

/// A JSON array with the state of the match after each record.
std::string stageReplay(std::string_view replay) {
    // A new engine for every replay keeps one line's match from affecting the next.
    BEngine engine;
    std::vector<std::string> states;
    for (const ReplayRecord& record : BEngineReplayData::parse(replay)) {
        const StagedPlay play = stagePlay(engine, record);
        states.push_back(fmt::format(R"({{"outs":{},"bases":"{}","away":{},"home":{},"steps":{}}})",
                                     engine.getOut_count(), basesText(engine), engine.getSumScore(BattingSide::Away),
                                     engine.getSumScore(BattingSide::Home), play.steps));
        // Runs after the state is noted, so an entry shows the outs and bases from before the
        // change of sides.
        changeSidesIfDue(engine);
    }
    return fmt::format("[{}]", fmt::join(states, ","));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Stages each line of the standard input as a match's replay string, and prints for each a JSON array "
        "with the outs, bases, score and engine steps after every record.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // CallForHelp derives from ParseError, so it has to be caught first.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "pennant-replay: {}\n", error.what());
        return kBadUsage;
    }
    // std::endl flushes after every answer, so a program on the other end of a pipe can wait for
    // each one.
    for (std::string line; std::getline(std::cin, line);) std::cout << stageReplay(line) << std::endl;
}
