#pragma once

#include <vector>

#include "model/TeamPlayer.h"
#include "stage/DrawNode.h"

namespace pennant {

/// A player's overall, season by season, coloured by the phase of his career.
///
/// Its parent, the plot, holds the three phase bars (tags 0 to 2) and the marks that give the scale: the origin (3),
/// ten points of overall above it (4) and two seasons to its right (5). Beside the plot lie the season labels (1 to
/// 10).
class StatsGraph : public DrawNode {
public:
    /// The two marks are where the golden period and the decline begin.
    void updateData(const std::vector<HistoryInfo>& history, const HistoryInfo& golden, const HistoryInfo& decline);

private:
    void labelSeasons(const std::vector<HistoryInfo>& history) const;
    void stretchPhaseBars(const std::vector<HistoryInfo>& history) const;
    void plot(const std::vector<HistoryInfo>& history);
    void plotMark(const HistoryInfo& mark, int firstSeason);
    Vec2 pointAt(float seasons, float overall) const;

    /// The first entry in view.
    int beginViewIndex_ = 0;
    /// Points per season and per point of overall.
    Vec2 unit_;
    Vec2 startPos_;
    /// Brings the part in view into place.
    Vec2 scrollPos_;
};

}  // namespace pennant
