/*
 * Draws a career as dots joined by lines and fits the labels and phase bars around it to the same
 * scale. `updateData` measures that scale from marks placed in the layout, then places the parts
 * through `pointAt`, so the scale must be set before anything is drawn. History is expected in
 * order with one entry per season, because the curve goes by index but the bars and marks by
 * season number.
 */
#include "screens/profile/StatsGraph.h"

#include <algorithm>
#include <array>
#include <optional>

#include "layouts/profile/pages.h"
#include "stage/Opacity.h"
#include "widget/View.h"

namespace pennant {
namespace {

namespace Plot = layouts::DetailPage;

constexpr float kStartOverall = 35;
constexpr float kMarkFoot = 27;
constexpr float kMarkHead = 108.5f;
constexpr int kSeasonsInView = 21;
constexpr int kCellOverall = 10;
constexpr int kCellSeason = 2;
constexpr int kLabelCount = 10;
// Thick enough to read on the dark panel.
constexpr float kPointSize = 9;
constexpr float kLineWidth = 3;

/// By `GrowthKind`: the gold, red and sky of the game's colours, which keep their hues on navy.
constexpr std::array<Color, 3> kPhaseColors{{Color::hex(0xF2C14E), Color::hex(0xE5484D), Color::hex(0x4DA8F0)}};
/// The labels of seasons to come.
constexpr Color kChalk = Color::hex(0xF4F1E8);

// The kind serves as the index, so those other than Unknown must stay 0 to 2.
std::optional<Color> colorOf(GrowthKind kind) {
    if (kind == GrowthKind::Unknown) return std::nullopt;
    return kPhaseColors[static_cast<int>(kind)];
}

struct Phase {
    float first = 0;
    float last = 0;
};

/// By `GrowthKind`. A phase lasts into the first season of the next, so that the two meet.
std::array<std::optional<Phase>, 3> phasesOf(const std::vector<HistoryInfo>& history) {
    // With seasons 1 to 3 in one phase and 4 to 6 in the next, the first spans 1 to 4 and the
    // second 4 to 6. Unknown seasons are skipped, so a gap between two phases goes to the earlier
    // one. The last phase ends at its own last season.
    std::array<std::optional<Phase>, 3> phases;
    Phase* previous = nullptr;
    for (const HistoryInfo& entry : history) {
        if (entry.kind == GrowthKind::Unknown) continue;
        const auto season = static_cast<float>(entry.seasonNo);
        std::optional<Phase>& phase = phases[static_cast<int>(entry.kind)];
        if (!phase) phase = Phase{.first = season};
        if (previous) previous->last = season;
        phase->last = season;
        previous = &*phase;
    }
    return phases;
}

}  // namespace

void StatsGraph::updateData(const std::vector<HistoryInfo>& history, const HistoryInfo& golden,
                            const HistoryInfo& decline) {
    const View plotArea = parent();
    startPos_ = plotArea.child(Plot::kOrigin).position();
    unit_ = {(plotArea.child(Plot::kSeasonMark).position().x - startPos_.x) / kCellSeason,
             (plotArea.child(Plot::kOverallMark).position().y - startPos_.y) / kCellOverall};
    // Keeps the latest 21 seasons in view: 25 entries start at index 4, and the plot shifts left
    // by four seasons. The vertical shift puts an overall of 35 level with the origin.
    beginViewIndex_ = std::max(static_cast<int>(history.size()) - kSeasonsInView, 0);
    scrollPos_ = {-beginViewIndex_ * unit_.x, -kStartOverall * unit_.y};

    labelSeasons(history);
    stretchPhaseBars(history);
    clear();
    // The old drawing, labels and bars are already cleared, so an empty history leaves a blank
    // graph; `front()` below needs an entry.
    if (history.empty()) return;
    plot(history);
    plotMark(golden, history.front().seasonNo);
    plotMark(decline, history.front().seasonNo);
}

void StatsGraph::labelSeasons(const std::vector<HistoryInfo>& history) const {
    for (int number = 1; number <= kLabelCount; ++number) {
        const View label = View(parent()).parent().label(number);
        // Label n stands 2n seasons right of the origin: with a start at 4, label 10 names entry
        // 24. Past the end of the history the number is counted on from the first season in view.
        const int index = beginViewIndex_ + kCellSeason * number;
        if (history.empty()) {
            label.setText("");
        } else if (index >= std::ssize(history)) {
            label.setNumber(std::int64_t{history[beginViewIndex_].seasonNo} + kCellSeason * number).setColor(kChalk);
        } else {
            label.setNumber(history[index].seasonNo);
            if (const auto color = colorOf(history[index].kind)) label.setColor(*color);
        }
    }
}

void StatsGraph::stretchPhaseBars(const std::vector<HistoryInfo>& history) const {
    for (int kind = 0; const std::optional<Phase>& phase : phasesOf(history)) {
        // Scaled to nothing first, so that the bar of a phase he hasn't had disappears. The
        // division below therefore relies on `size()` giving the width before scaling.
        const View bar = View(parent()).child(kind++).setScaleX(0);
        if (!phase || !bar) continue;
        const auto firstSeason = static_cast<float>(history.front().seasonNo);
        // The earliest phase also covers the margin left of the origin.
        const float left = phase->first == firstSeason ? scrollPos_.x : pointAt(phase->first - firstSeason, 0).x;
        const float right = pointAt(phase->last - firstSeason, 0).x;
        bar.setScaleX((right - left) / bar.size().width).setPosition({left, bar.position().y});
    }
}

void StatsGraph::plot(const std::vector<HistoryInfo>& history) {
    Color color = kChalk;
    for (std::size_t index = 0; index < history.size(); ++index) {
        const Vec2 point = pointAt(index, history[index].overall);
        // Drawn before the colour changes, so a segment has the colour of the season it leaves.
        // Unknown seasons keep the last colour.
        if (index > 0)
            addLine(pointAt(index - 1, history[index - 1].overall), point, kLineWidth, Rgba::of(color, kOpaque));
        color = colorOf(history[index].kind).value_or(color);
        addDot(point, kPointSize / 2, Rgba::of(color, kOpaque));
    }
}

// The vertical line runs from 27 to 108.5 on the overall scale, whatever the mark's own overall,
// which places the dot.
void StatsGraph::plotMark(const HistoryInfo& mark, int firstSeason) {
    const float seasons = static_cast<float>(mark.seasonNo) - firstSeason;
    const Rgba color = Rgba::of(colorOf(mark.kind).value_or(kChalk), kOpaque);
    addLine(pointAt(seasons, kMarkFoot), pointAt(seasons, kMarkHead), kLineWidth, color);
    addDot(pointAt(seasons, mark.overall), kPointSize / 2, color);
}

// Takes seasons since the first entry, not since the first in view. The entry at `beginViewIndex_`
// with an overall of 35 lands exactly on the origin.
Vec2 StatsGraph::pointAt(float seasons, float overall) const {
    return startPos_ + scrollPos_ + Vec2{seasons * unit_.x, overall * unit_.y};
}

}  // namespace pennant
