#pragma once

#include <vector>

namespace pennant {

/// The order in which the schedule's cells appear: the rows take turns, and each joins in when the row above has
/// started its third cell.
class ScheduleCascade {
public:
    ScheduleCascade() = default;
    ScheduleCascade(int cells, int columns);

    /// How many cells, from the first, take part; the rest lie below the fold.
    int cellCount() const { return rows_.empty() ? 0 : rows_.back().end; }
    /// The cells to start now; none once all have been started.
    std::vector<int> step();

private:
    enum class State { Idle, Running, Waiting };
    struct Row {
        int first;
        int next;
        int end;
        State state;
    };

    void resumeWaitingRows();

    std::vector<Row> rows_;
};

}  // namespace pennant
