/*
 * Deals out cell indices row by row for an animation whose caller asks for the next ones with
 * step(). Each row keeps its next cell and a state, and only the first row runs at the start.
 */
#include "screens/club/schedule/ScheduleCascade.h"

#include <algorithm>

namespace pennant {
namespace {

constexpr int kMostCellsShownWhole = 20;
constexpr int kRowsOfLongSeason = 4;
constexpr int kCellsBeforeNextRow = 3;

}  // namespace

ScheduleCascade::ScheduleCascade(int cells, int columns) {
    columns = std::max(columns, 1);
    // With 5 columns, 30 cells are cut to 4 * 5 = 20, while 20 or fewer all take part.
    if (cells > kMostCellsShownWhole) cells = std::min(cells, kRowsOfLongSeason * columns);
    for (int first = 0; first < cells; first += columns) {
        rows_.push_back({first, first, std::min(first + columns, cells), first == 0 ? State::Running : State::Idle});
    }
}

std::vector<int> ScheduleCascade::step() {
    std::vector<int> started;
    for (auto row = rows_.begin(); row != rows_.end(); ++row) {
        if (row->state != State::Running) continue;
        started.push_back(row->next++);
        // A row rests with its last cell, so that a short one never holds up the rows that wait for their turn.
        row->state = row->next == row->end ? State::Idle : State::Waiting;
        // With two rows of five, the third step starts cells 2 and 5 together, as the loop goes on
        // into the row it has just woken. A row shorter than three cells wakes the next one with
        // its last.
        const bool startsNextRow = row->next == std::min(row->first + kCellsBeforeNextRow, row->end);
        if (!startsNextRow || row + 1 == rows_.end()) break;
        row[1].state = State::Running;
    }
    resumeWaitingRows();
    return started;
}

// A round ends when no row is left running; finished rows are idle and stay out of the next.
void ScheduleCascade::resumeWaitingRows() {
    if (std::ranges::count(rows_, State::Running, &Row::state) > 0) return;
    for (Row& row : rows_) {
        if (row.state == State::Waiting) row.state = State::Running;
    }
}

}  // namespace pennant
