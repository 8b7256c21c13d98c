/*
 * Reads the options and plays the game in a window, with runProgram turning the outcome into the
 * exit code: 0 after a normal end.
 */
#include <CLI/CLI.hpp>

#include "hosts/desktop/WindowedGame.h"

int main(int argc, char** argv) {
    CLI::App app("Pennant: run a baseball club. The mouse is the finger, the wheel drags lists, Esc goes back.",
                 "pennant");
    pennant::GameOptions options;
    options.addTo(app);
    return pennant::runProgram(app, argc, argv, [&] {
        pennant::playInWindow(options);
        return 0;
    });
}
